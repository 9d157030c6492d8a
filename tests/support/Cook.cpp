/*
 * Follows a recipe by looking at the topmost cooking view before each gesture and choosing what
 * fits it: closing a spoilt panel, pressing next, or asking the dish's card. After each frame the
 * cook notes the view and its step, which restarts the frame count whenever either changes. That
 * count times the gallery pictures and tells when a recipe is stuck. A step that changes while a
 * card's gesture is still looking abandons the gesture, and the card is asked afresh.
 */
#include "support/Cook.h"

#include <fmt/format.h>

#include "engine/nodes/ProgressBar.h"
#include "game/cooking/StepPanel.h"
#include "game/cooking/panels/ShiBaiView.h"
#include "game/cooking/panels/ZhiZuoJiaBeiView.h"
#include "game/progress/food/CaiManager.h"
#include "game/shell/EffectLayer.h"
#include "game/shell/MainLayer.h"
#include "recipes/cards/Cards.h"

namespace tansyfold {
namespace {

constexpr int kMostFramesInStep = 2 * 60 * 60;
constexpr int kMostRounds = 30'000;
/// The cook looks before acting, and a step's picture is taken within that time.
constexpr double kLookSeconds = 0.8;
constexpr int kPictureFrame = 40;
constexpr int kEarlyPictureFrame = 16;

void expectNoHand() {
    for (const Node* effect : EffectLayer::getInstance().children()) {
        EXPECT_FALSE(effect->name().ends_with("_head")) << effect->name() << " is still showing";
    }
}

/// The step ended by itself while the cook was still looking.
struct StepMovedOn {};

// Asked anew each time, so a cook launched without a dish follows whichever recipe the game has
// chosen.
Dish dish() {
    return CaiManager::getInstance().getZhiZuoCai();
}

std::string portionsKey() {
    return fmt::format("cai{}_num", idOf(dish()));
}

}  // namespace

Cook::Cook(Dish dish, Outset outset, HostScript script)
    : Cook(dish, cardOf(dish).subject, std::move(outset), std::move(script)) {}

Cook::Cook(Dish dish, std::string subject, Outset outset, HostScript script)
    : Player(std::move(outset), std::move(script)), subject_(std::move(subject)) {
    // The dish must be set before the scene is entered, since the cook reads it back from the
    // manager.
    CaiManager::getInstance().setZhiZuoCai(dish);
    enter(sceneOf(dish));
}

CURRENTSCENE Cook::sceneOf(Dish dish) {
    // Scenes run parallel to dishes, counted from the butter potato: the dish two places after it
    // gets the scene two places on. Anything beyond the fruit juice scene is held to that scene.
    const int scene = idOf(CURRENTSCENE::kButterPotato) + idOf(dish) - idOf(Dish::kButterPotato);
    return std::min(static_cast<CURRENTSCENE>(scene), CURRENTSCENE::kFruitJuice);
}

void Cook::playUntil(const std::function<bool()>& condition) {
    for (int rounds = 0; !condition(); ++rounds) {
        // The frame count starts over with each step, so the limit on rounds is what catches a
        // recipe that keeps changing steps without ever meeting the condition.
        if (framesInStep_ > kMostFramesInStep || rounds > kMostRounds) {
            throw PlayError(fmt::format("the recipe is stuck at step {}", step()));
        }
        playOneGesture();
    }
}

void Cook::playOneGesture() {
    waitForScene();
    if (const auto* spoilt = sees<ShiBaiView>()) {
        wait(kLookSeconds);
        // The panel may close during the wait, so it is looked for again before the pointer is
        // used.
        if (sees<ShiBaiView>() && spoilt->touchEnabled()) tap(spoilt->ui("close"));
    } else if (find("xiayibu")) {
        pressNext();
    } else if (view().touchEnabled()) {
        // The old value is put back afterwards, not simply cleared, because a gesture can nest:
        // `peel` plays gestures of its own, and the outer one must still count as following the
        // card.
        const bool wasFollowing = std::exchange(followingCard_, true);
        try {
            if (!playPeelingStep(*this)) cardOf(dish()).play(*this);
        } catch (const StepMovedOn&) {
            // The card is asked again, for the new step.
        }
        followingCard_ = wasFollowing;
    }
    // Time moves on even when nothing could be touched, so waiting for a view to accept touches
    // cannot spin on one frame.
    frame();
}

void Cook::playTo(GAME_STEP wanted) {
    playUntil([&] { return step() == wanted; });
}

void Cook::finishDish() {
    playToPanel<ZhiZuoJiaBeiView>();
    expectDishFinished();
}

// Descends from the scene's view into child views, taking the last one at each level, until a
// level has none. A panel opened over a panel is therefore found.
StepView* Cook::topView() const {
    StepView* top = MainLayer::sceneView<StepView>();
    for (Node* below = top; below;) {
        const Nodes children = std::exchange(below, nullptr)->children();
        for (Node* child : children) {
            if (auto* view = child->as<StepView>()) below = top = view;
        }
    }
    return top;
}

Node* Cook::draggedCopy() {
    return EffectLayer::getInstance().find(EffectLayer::kDraggedCopyName);
}

StepView& Cook::view() const {
    if (StepView* top = topView()) return *top;
    throw PlayError("no recipe is showing");
}

std::vector<int> Cook::tagsShown(std::string_view pattern) const {
    std::vector<int> tags;
    for (const Node* each : view().nodes(pattern)) {
        if (isShown(*each)) tags.push_back(each->tag());
    }
    return tags;
}

float Cook::percent(std::string_view bar) const {
    return view().ui<ProgressBar>(bar).percent();
}

// The hand's own position decides, not the extent of its picture.
bool Cook::handIsOn(std::string_view hand, std::string_view pattern) const {
    return find(hand) && part(pattern).worldBox().contains(node(hand).worldPosition());
}

void Cook::waitOrThrow(const std::function<bool()>& condition, std::string_view what) {
    if (!waitUntil(condition))
        throw PlayError(fmt::format("at step {}, waited in vain for {}", step(), what));
}

void Cook::reach(GAME_STEP wanted) {
    waitOrThrow([&] { return step() == wanted; }, fmt::format("step {}", wanted));
}

Node& Cook::ready(std::string_view pattern) {
    const Handle<StepView> before = view();
    const GAME_STEP stepBefore = step();
    Node* found = nullptr;
    const auto arrived = [&] {
        // Only a card's gesture is abandoned here. A test that calls a gesture directly waits on
        // through a change of step.
        if (followingCard_ && (before.get() != &view() || step() != stepBefore)) throw StepMovedOn{};
        found = nullptr;
        for (Node* each : view().nodes(pattern)) {
            if (!found && isShown(*each) && each->opacity() == Node::kOpaque) found = each;
        }
        // A copy still flying back from the last gesture would get in the way of the next, so it
        // must be gone as well.
        return found && !draggedCopy();
    };
    wait(kLookSeconds);
    waitOrThrow(arrived, pattern);
    return *found;
}

void Cook::peel() {
    const Handle<StepPanel> panel = waitFor<StepPanel>();
    playUntil([&] { return !panel; });
}

void Cook::pressNext() {
    // The handle empties once the old screen is gone, which is how the change of screen is
    // noticed.
    const Handle<StepView> leaving = view();
    waitOrThrow([this] { return find("xiayibu") && !draggedCopy(); }, "the next button");
    wait(kLookSeconds);
    expectNoHand();
    tap("xiayibu");
    waitOrThrow([&] { return !leaving; }, "the next screen");
    EXPECT_TRUE(loops().empty()) << "a loop outlives its screen";
}

void Cook::expectDishFinished() {
    waitFor<ZhiZuoJiaBeiView>();
    wait(1);
    if (everyStep_) keepPicture("finished");
    // One batch is five portions: with 3 stocked when the recipe opened, 8 are expected.
    EXPECT_EQ(saved(portionsKey()), portionsBefore_ + 5);
    EXPECT_EQ(loops(), std::vector<std::string>{});
    expectNoHand();
}

void Cook::keepPicture(const std::string& name) {
    if (!subject_.empty()) gallery(subject_ + '/' + name);
}

// A panel at step 12 over a screen at step 3 gives "003_012"; the screen alone gives "003".
std::string Cook::pictureName() const {
    // A panel goes by the step of the screen that opened it, and then by its own.
    const auto* screen = view().as<StepPanel>() ? view().parentAs<StepView>() : nullptr;
    const std::string prefix = screen ? fmt::format("{:03}_", screen->getStep()) : "";
    return fmt::format("{}{:03}", prefix, step());
}

void Cook::snap(const std::string& suffix) {
    if (everyStep_) keep(suffix);
}

void Cook::keep(const std::string& suffix) {
    const std::string name = pictureName() + suffix;
    // The first picture of a name stays, so callers may ask on every move.
    if (snapped_.insert(name).second) keepPicture(name);
}

void Cook::afterFrame() {
    StepView* top = topView();
    if (!top) return;
    // Runs on a recipe's first frame, before anything is stocked. The handle empties when that
    // recipe's node goes, so the next recipe gets its own starting count.
    if (!recipe_) {
        recipe_ = MainLayer::getInstance().getUINode();
        portionsBefore_ = saved(portionsKey());
    }
    if (top != watched_.get() || top->getStep() != watchedStep_) framesInStep_ = 0;
    watched_ = top;
    watchedStep_ = top->getStep();
    // A screen that is only built has no step to picture yet, and its frames do not count towards
    // being stuck.
    if (watchedStep_ == kStepBuilt && !top->as<StepPanel>()) return;

    // A short step keeps its early picture; a longer one replaces it once its hands and tools have arrived.
    ++framesInStep_;
    if (everyStep_ && (framesInStep_ == kEarlyPictureFrame || framesInStep_ == kPictureFrame)) {
        keepPicture(pictureName());
    }
}

}  // namespace tansyfold
