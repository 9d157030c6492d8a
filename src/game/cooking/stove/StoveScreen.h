#pragma once

#include "game/cooking/StepScreen.h"
#include "game/cooking/stove/HeatButtons.h"
#include "game/cooking/stove/Pan.h"

namespace tansyfold {

/// A cooking screen with a stove: its switch, its heat panel and gauges, and the trays beside it.
class StoveScreen : public StepScreen {
protected:
    /// How far the thermometer rises while one side of something is fried, and how long that takes.
    static constexpr float kFryingHeat = 0.7f;
    static constexpr float kSideSeconds = 3;

    /// What tells one screen's stove from another's.
    struct Stove {
        /// The group of the switch "luzao" and of the lit stove "luzao_kai".
        std::string node = "luzao";
        std::string sound = kSwitchSound;
        /// Only a tap on the switch puts it out, not one anywhere on the lit stove.
        bool offAtSwitchOnly = false;
    };

    /// Something that is carried to the pan, where a hand points meanwhile.
    struct Addition {
        std::string item;
        std::string pan = kPan;
        Carry carry;
        Hint hint = Hint::kHandAbove;
        /// See `CarryGesture::Hold`.
        bool whileSliding = false;
        /// The food in a bowl, as a pattern from the item.
        std::string empties;
        Next next;
    };

    /// The game in which the thermometer must be kept between `low` and `high` until the bar is full.
    struct HeatGame {
        /// How far the thermometer rises in a tick for each level of heat.
        float gain = 0.002f;
        float low = 0.29f;
        float high = 0.67f;
        std::function<void(float progress)> onProgress;
        Next halfway;
        /// Ends the game when the thermometer reaches its top. Without it, a pan that is too hot only waits.
        std::function<void()> onOverheat;
        Next next;
    };

    /// Loads the scene file, with the stove out and the steam "reqi" hidden.
    void loadStove(const std::string& file) { loadStove(file, Stove{}); }
    void loadStove(const std::string& file, Stove stove);
    /// Wait for the tap that lights the flames, and for the one that puts them out.
    void awaitSwitchOn(Next next);
    void awaitSwitchOff(Next next);

    void awaitAddition(Addition addition);
    /// Waits until the heat panel has been turned up or down to `level`.
    void awaitHeat(int level, Next next) { arm<HeatButtons>(heatLevel_, level, std::move(next)); }

    /// Brings in the heat panel and both gauges, and takes them away when the game ends either way.
    void playHeatGame(HeatGame game);
    /// Brings the thermometer in, raises it from nothing as the player watches, and takes it away.
    void warmUp(float height, float seconds, Next next);
    /// Warms up for one side of what is in the pan, while the looping clip of that deed stands in for the
    /// pan.
    void frySide(const std::string& deed, Next next);
    /// Brings the bar in and lets it fill by itself.
    void fillBar(float seconds);
    /// Replaces the clip `name` by `change`, and that after a second by the loop `after`; both get `newName`.
    void changeClip(std::string_view name, const std::string& change, std::string after, std::string newName);

    /// One tray leaves to the right, and then the other comes from there. It takes two seconds.
    void swapTrays(std::string_view leaving, std::string_view coming, const Action& then);

private:
    std::string flames() const { return stove_.node + "/luzao_kai"; }
    void awaitSwitch(const std::string& tapped, bool lights, Next next);

    /// One tick of the heat game.
    void addJinDu();
    void cook();
    void endHeatGame();

    Stove stove_;
    int heatLevel_ = HeatButtons::kOff;
    HeatGame game_;
};

}  // namespace tansyfold
