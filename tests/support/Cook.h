#pragma once

#include <gtest/gtest.h>

#include <set>

#include "game/cooking/StepView.h"
#include "game/progress/food/Food.h"
#include "player/Player.h"

namespace tansyfold {

/// A player at the worktop, who knows the gestures of cooking.
///
/// Nodes are patterns (see `matching`) in the topmost cooking view. A tip is the working end of what is
/// carried, in fractions of its picture from the bottom left: the cook aims by the art, not by the game's own
/// sums. Whatever cannot be done throws `PlayError`. Every step that lasts long enough joins the gallery.
class Cook : public Player {
public:
    static constexpr Vec2 kKnifeTip{0.17f, 0.75f};
    static constexpr Vec2 kBladeMiddle{0.36f, 0.74f};
    static constexpr Vec2 kPeelerTip{0.26f, 0.73f};

    /// Launches the game, and can cook whichever recipe it comes to. This cook leaves the gallery alone.
    explicit Cook(Outset outset, HostScript script = {}) : Player(std::move(outset), std::move(script)) {}
    /// Goes straight into the recipe of `dish`.
    explicit Cook(Dish dish, Outset outset = afterTutorial(), HostScript script = {});
    /// The same, with its pictures going to the gallery's folder `subject` instead of the dish's own, or
    /// nowhere when that is empty.
    Cook(Dish dish, std::string subject, Outset outset, HostScript script = {});

    /// The scene in which a dish is cooked.
    static CURRENTSCENE sceneOf(Dish dish);

    // Following the recipe's card (see recipes/cards/Cards.h), from whatever state the recipe is in

    /// Plays one gesture after the other until the condition holds between two of them. It also plays the
    /// peeling panels, presses the next button, and starts again after a spoilt step.
    void playUntil(const std::function<bool()>& condition);
    /// Plays until the topmost view is at a step that waits for the player.
    void playTo(GAME_STEP wanted);
    template <class Panel>
    void playToPanel() {
        playUntil([this] { return sees<Panel>(); });
    }
    /// Plays to the end, and checks it as `expectDishFinished` does.
    void finishDish();
    /// Leaves a picture of every step and gesture in the gallery. Only a recipe's play-through from start to
    /// end does this, so that no other test's odd moment takes the place of a step's picture.
    void pictureEveryStep() { everyStep_ = true; }

    // Looking

    /// The screen that is showing, or the panel over it.
    StepView& view() const;
    Node& part(std::string_view pattern) const { return view().node(pattern); }
    GAME_STEP step() const { return view().getStep(); }
    Vec2 at(std::string_view pattern) const { return centreOf(part(pattern)); }
    /// The tags of a pattern's nodes that can be seen, and how many those are.
    std::vector<int> tagsShown(std::string_view pattern) const;
    int shown(std::string_view pattern) const { return static_cast<int>(tagsShown(pattern).size()); }
    float percent(std::string_view bar) const;
    /// Whether a hand of this name is on the node.
    bool handIsOn(std::string_view hand, std::string_view pattern) const;
    /// Whether a hand of this name shows at any moment within the next `seconds`; it waits no longer.
    bool handShowsWithin(std::string_view hand, double seconds) {
        return waitUntil([&] { return find(hand) != nullptr; }, seconds);
    }
    /// Waits until the topmost view is at that step.
    void reach(GAME_STEP wanted);

    // Whole gestures. Each first looks, and waits until what it needs has arrived.

    void press(std::string_view node);
    /// Carries an item until it vanishes into the target, and lifts the finger.
    void carry(std::string_view item, std::string_view target, Vec2 tip = kCentre);
    /// Takes the tool, cuts along every line that the pattern matches and that is offered, and lifts.
    void cut(std::string_view lines, Vec2 tip = kKnifeTip, std::string_view tool = "dao");
    void trace(std::string_view path);
    void rubOff(std::string_view pieces);
    /// Puts a finger on the node and circles there until `done`.
    void scrub(std::string_view node, const std::function<bool()>& done);
    /// Stirs in a `JiaoBanView` until its bar is full.
    void mix();
    /// Plays a peeling panel until it has closed.
    void peel();
    /// Presses the HUD's next button and waits for the next screen.
    void pressNext();
    /// Waits for the finished-dish panel; checks that one batch was stocked and that no loop or hand is left.
    void expectDishFinished();

    // The parts of a gesture

    /// Puts a finger on the first node of the pattern that is shown, and waits for the copy to settle.
    void pickUp(std::string_view item);
    /// The copy in the hand. Null when there is none or it is hidden.
    Node* inHand() const;
    /// Moves the tip towards a window point, and about it once there, until `done`. With nothing in the hand
    /// the finger itself is the tip.
    void steer(Vec2 point, Vec2 tip, const std::function<bool()>& done);
    /// Takes the tip of what is in the hand to the node in a single move.
    void jumpTo(std::string_view pattern, Vec2 tip);
    /// Moves the finger to and fro on the spot.
    void jiggle(int moves);
    /// Steers over the first `count` unlit dots of a path.
    void follow(Node& path, Vec2 tip, int count = 1000);
    /// Lifts the finger and waits until the copy has gone.
    void putDown();
    /// Adds one more picture of the current step to the gallery, once for each suffix, when this cook
    /// pictures every step.
    void snap(const std::string& suffix);
    /// The same in any test: a picture of a moment that only this test shows.
    void keep(const std::string& suffix);

protected:
    void afterFrame() override;
    void playOneGesture();

private:
    StepView* topView() const;
    static Node* draggedCopy();
    void waitOrThrow(const std::function<bool()>& condition, std::string_view what);
    Node& ready(std::string_view pattern);
    void keepPicture(const std::string& name);
    std::string pictureName() const;

    std::string subject_;
    Handle<Node> recipe_;
    int portionsBefore_ = 0;
    Handle<StepView> watched_;
    GAME_STEP watchedStep_ = kStepBuilt;
    int framesInStep_ = 0;
    bool followingCard_ = false;
    bool everyStep_ = false;
    std::set<std::string> snapped_;
};

}  // namespace tansyfold
