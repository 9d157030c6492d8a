/*
 * Turns the current step of the tutorial, or of one of the three short guides, into a ring, a
 * bubble and sometimes a tapping hand. The four addStep methods differ only in the table and the
 * stored step they hand to showHint, which looks up the row and passes it to addQuan. Setting a
 * step draws nothing by itself, so a screen sets the step first and asks for the hint afterwards.
 */
#include "game/progress/tutorial/XinShouManager.h"

#include "game/progress/state/LocalManager.h"
#include "game/progress/state/Records.h"
#include "game/progress/tutorial/XinShouQuanView.h"
#include "game/shell/XinShouLayer.h"
#include "game/ui/HeadManager.h"

namespace tansyfold {
namespace {

using enum BubblePlace;

/// What is shown at one step. With only the step given, it is the bare ring.
template <class Step>
struct LessonHint {
    Step id;
    const char* text = "";
    BubblePlace bubble = kNone;
    bool nextArrow = false;
    bool tapHand = false;
    /// From the target's position, in the space of its parent.
    Vec2 offset;
};

// Only arriving at one of these steps triggers a write: going from kTapTasks to kTaskPanelOpening
// changes the step in memory alone.
constexpr Lesson kSavedSteps[] = {Lesson::kAwaitSecondCustomer, Lesson::kTapTasks, Lesson::kTapAchievements,
                                  Lesson::kFinished};

// A step without a row, such as kCookingFirstDish or kEnteringFarm, shows nothing, and calling
// addStep there just clears what was on screen.
constexpr LessonHint<Lesson> kMainHints[] = {
    {.id = Lesson::kSeeFirstOrder, .text = "xinshou1", .bubble = kBelowRight, .nextArrow = true},
    {.id = Lesson::kTapFirstDish, .text = "xinshou2", .bubble = kAboveRight, .tapHand = true},
    {.id = Lesson::kTapPotato},
    {.id = Lesson::kTapCookFirstDish},
    {.id = Lesson::kSeeOvenGauge, .text = "xinshou3", .bubble = kBelowRight, .nextArrow = true},
    {.id = Lesson::kTapOvenSwitch},
    {.id = Lesson::kServeFirstDish, .text = "xinshou4", .bubble = kAboveRight},
    {.id = Lesson::kTapSecondDish, .tapHand = true},
    {.id = Lesson::kTapMissingPotato, .text = "xinshou10", .bubble = kBelowRight, .offset = {3.26f, -29.9f}},
    {.id = Lesson::kConfirmGoToFarm},
    {.id = Lesson::kTapPlot},
    {.id = Lesson::kTapSeed, .offset = {-4.6f, -25.4f}},
    {.id = Lesson::kConfirmSeed},
    {.id = Lesson::kTapHarvest},
    {.id = Lesson::kTapUpgradeMode},
    {.id = Lesson::kTapUpgradeSign, .text = "xinshou9", .bubble = kAboveRight},
    {.id = Lesson::kConfirmUpgrade},
    {.id = Lesson::kLeaveUpgradeMode},
    {.id = Lesson::kTapRestaurant},
    {.id = Lesson::kTapSalad},
    {.id = Lesson::kTapSaladPotato},
    {.id = Lesson::kTapSaladCucumber},
    {.id = Lesson::kTapSaladCarrot},
    {.id = Lesson::kTapSaladEgg},
    {.id = Lesson::kTapCookSalad},
    {.id = Lesson::kTapTasks, .text = "xinshou5", .bubble = kAboveRight},
    {.id = Lesson::kCloseTasks},
    {.id = Lesson::kTapAchievements, .text = "xinshou6", .bubble = kAboveRight},
    {.id = Lesson::kCloseAchievements},
};

constexpr LessonHint<CareLesson> kCareHints[] = {
    {.id = CareLesson::kShowing, .text = "xinshou8", .bubble = kBelowRight},
};

constexpr LessonHint<MenuLesson> kMenuHints[] = {
    {.id = MenuLesson::kTapBook},
    {.id = MenuLesson::kSeeNewDish, .text = "xinshou11", .bubble = kLeft, .nextArrow = true},
    {.id = MenuLesson::kCloseBook},
};

constexpr LessonHint<RanchLesson> kRanchHints[] = {
    {.id = RanchLesson::kShowing, .text = "xinshou12", .bubble = kBelowRight, .nextArrow = true},
};

// The old hint goes before any check is made, so a null target or a step without a row still
// leaves no stale ring behind.
template <class Hints, class Step>
void showHint(Node* target, const Hints& hints, Step step) {
    // This also takes the hand away, so it has to come before addClickHead.
    XinShouManager::getInstance().removeQuan();
    const LessonHint<Step>* hint = findRecord(hints, step);
    // The parent is needed because addQuan converts the target's position through it without a
    // check of its own.
    if (!hint || !target || !target->parent()) return;

    if (hint->tapHand) HeadManager::addClickHead(*target);
    XinShouManager::addQuan(*target, hint->text, hint->bubble, true, hint->nextArrow, hint->offset);
}

}  // namespace

void XinShouManager::setXinShouIndex(Lesson step) {
    // The step is stored before the write, since writeLocal_XinShou is not given it as an
    // argument.
    xinShouIndex_ = step;
    if (std::ranges::count(kSavedSteps, step) > 0) LocalManager::getInstance().writeLocal_XinShou();
}

void XinShouManager::addStep(Node* target) {
    showHint(target, kMainHints, xinShouIndex_);
}

void XinShouManager::addStepZhongZhi(Node* target) {
    showHint(target, kCareHints, zhongZhiXinShouIndex_);
}

void XinShouManager::addStepCaiDan(Node* target) {
    showHint(target, kMenuHints, caiDanXinShouIndex_);
}

void XinShouManager::addStepMuChang(Node* target) {
    showHint(target, kRanchHints, muChangXinShouIndex_);
}

// Removes nothing itself, so a direct caller that wants a single ring calls removeQuan first.
void XinShouManager::addQuan(const Node& target, const std::string& key, BubblePlace bubble, bool showRing,
                             bool showNext, Vec2 offset) {
    auto& ring = XinShouLayer::getInstance().add<XinShouQuanView>();
    ring.setName(XinShouQuanView::kName);
    // The offset is added before the conversion, so it scales with the target's parent: a target
    // at (100, 200) with offset (3.26, -29.9) gives the point (103.26, 170.1), which is then
    // turned into world coordinates.
    ring.setPosition(target.parent()->toWorld(target.position() + offset));
    ring.addQuan(key, bubble, showRing, showNext);
}

// Finds the ring by the name that addQuan gave it, so no pointer to it is kept.
void XinShouManager::removeQuan() {
    HeadManager::removeClickHead();
    XinShouLayer::getInstance().removeChild(XinShouQuanView::kName);
}

}  // namespace tansyfold
