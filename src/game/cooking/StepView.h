#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "game/cooking/Clip.h"
#include "game/cooking/Moves.h"
#include "game/cooking/Step.h"
#include "game/ui/DropView.h"

namespace tansyfold {

class Gesture;

/// A view that is at one step of cooking at a time. A step shows something, or arms the gesture it waits for.
///
/// Touches go to the armed gestures only, and a change of step disarms them, so a touch can act in no step
/// but the one that expects it.
class StepView : public DropView {
public:
    GAME_STEP getStep() const { return step_; }
    /// Disarms every gesture, forgets a hand that waits for a tool, stores the step and runs `decodeStep` at
    /// once.
    void changeStep(GAME_STEP step);
    /// Goes on now; or, as an action for this view or a node below it, when that action runs.
    void proceed(const Next& next);
    Action then(Next next);

    /// Arms a gesture until it passes or the step changes: `await<Tap>({.node = "kaiguan", .next = kBake})`.
    template <class G>
    void await(typename G::Options options) {
        arm<G>(std::move(options));
    }
    /// The same for a gesture that is built from anything else.
    template <class G, class... Args>
    G& arm(Args&&... args) {
        auto gesture = std::make_shared<G>(*this, std::forward<Args>(args)...);
        addGesture(gesture);
        return *gesture;
    }
    /// Ends the gesture in hand as if the finger had been lifted.
    void letGo();

    /// The first node, and every node, of the scene file that a pattern matches (see `matching`).
    Node& node(std::string_view pattern);
    Nodes nodes(std::string_view pattern);
    void hideNodes(std::initializer_list<std::string_view> patterns);
    void showNodes(std::initializer_list<std::string_view> patterns);

    /// Plays a clip to its end and removes it. `addClip` also gives the clip's root.
    void playClip(Clip clip) { addClip(std::move(clip)); }
    Node& addClip(Clip clip);
    /// Adds an animation file under a name. It stays until `stopClip` is given that name.
    Node& startClip(const std::string& file, const std::string& name, bool loop = true);
    void stopClip(std::string_view name);

    /// An action that puts the hand above a tool which could be taken before its hint was due. A tool that
    /// is in the finger by then gets it when it is back unused, unless the step has passed meanwhile; and
    /// none gets it once the step is over.
    Action pointAtTool(std::string tool);

    /// Tells the player that a tool has no use just now.
    void addClickNOAction(Node& tool) { wobble(tool); }
    /// Opens the failure panel on this view. `skip` follows when the player pays or watches a video.
    void offerSkip(int price, Next skip);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchLost(const Touch& touch) override;

protected:
    /// What the current step shows or waits for.
    virtual void decodeStep() {}

    void startAfter(float seconds, Next first);
    /// The tool that wobbles when it is touched while no gesture wants it. Empty for none.
    void setIdleTool(std::string pattern) { idleTool_ = std::move(pattern); }

private:
    void addGesture(std::shared_ptr<Gesture> gesture);
    bool wobbleIdleTool(Vec2 point);

    GAME_STEP step_ = kStepBuilt;
    std::string idleTool_;
    /// Shared, because a gesture is often replaced from inside its own code.
    std::vector<std::shared_ptr<Gesture>> gestures_;
    /// The gesture that took the touch. It keeps it to the end, even when disarmed, so as to tidy up.
    std::shared_ptr<Gesture> inHand_;
    Touch lastTouch_;
};

}  // namespace tansyfold
