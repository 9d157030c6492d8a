#pragma once

#include "game/shell/ScreenManager.h"
#include "player/Rig.h"
#include "player/ScriptedHost.h"

namespace tansyfold {

/// A run that has its consent and nothing else, and one with the tutorial and its three short guides behind
/// it. `more` is stored on top.
Outset afterConsent(SavedValues more = {}, Size window = kPlainWindow);
Outset afterTutorial(SavedValues more = {}, Size window = kPlainWindow);

/// The whole game, launched, with what a child has: eyes, ears and a finger.
class Player : public Rig {
public:
    explicit Player(Outset outset = {}, HostScript script = {});
    ~Player() override;

    /// Ends the game and launches it again on what it saved.
    void relaunch();
    /// The short way to a scene, for a test that begins there: it switches to it and waits until the loading
    /// cover has gone.
    void enter(CURRENTSCENE scene);
    /// Waits for the end of a loading cover that is up. Throws `PlayError` if it stays.
    void waitForScene();

    ScriptedHost& host() { return host_; }
    /// How often the game made this call, without an argument, since the journal was last cleared.
    int asked(HostCall call) { return journal().count("host", nameOf(call)); }

private:
    void launch();

    ScriptedHost host_;
};

}  // namespace tansyfold
