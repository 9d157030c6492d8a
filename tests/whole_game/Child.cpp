/*
 * Plays the game as a child would, reacting to whatever is on screen until a given condition
 * holds. playOnUntil drives it: in each round attend deals with a tutorial ring, a panel, a recipe
 * or the way into the game, and work takes over when none of these wants an answer. Waiting lets
 * frames pass, so nodes can vanish in between; those needed after a wait are kept in handles and
 * checked again.
 */
#include "whole_game/Child.h"

#include <fmt/format.h>

#include "game/cooking/panels/ZhiZuoJiaBeiView.h"
#include "game/farm/care/MuChangDaSaoView.h"
#include "game/farm/care/MuChangHuanShuiView.h"
#include "game/farm/care/SprayGameView.h"
#include "game/progress/food/CaiManager.h"
#include "game/progress/level/DengJiManager.h"
#include "game/progress/tutorial/XinShouManager.h"
#include "game/progress/tutorial/XinShouQuanView.h"
#include "game/restaurant/warehouse/CangKuKuaiSuView.h"
#include "game/services/promotion/TuiChuView.h"
#include "game/shell/MainLayer.h"
#include "game/shell/XinShouLayer.h"
#include "support/Farming.h"

// What will not wait. The day's work is in ChildAtWork.cpp.

namespace tansyfold {
namespace {

constexpr double kLookSeconds = 0.6;
/// No ring of the tutorial takes longer to appear on a panel.
constexpr double kRingSeconds = 2;
/// A hand shows its whole way in this time.
constexpr double kHandSeconds = 2;

/// The buttons that leave a panel, the one that changes least first.
constexpr const char* kWaysOut[] = {"close", "quxiao", "jixu", "queding"};

Node* ring() {
    return XinShouLayer::getInstance().find(XinShouQuanView::kName);
}

// Climbs from the node through its parents. A null node, or running out of parents, gives false.
bool isWithin(const Node* node, const Node& ancestor) {
    return node && (node == &ancestor || isWithin(node->parent(), ancestor));
}

}  // namespace

// Throws PlayError when the condition does not hold within mostSeconds of game time. Errors from
// the play inside are caught too, so that each leaves a picture and says where the child was.
void Child::playOnUntil(const std::function<bool()>& condition, double mostSeconds) {
    const double deadline = journal().now + mostSeconds;
    try {
        // The comma makes every round wait for the scene first, so the condition is not asked
        // halfway through a change.
        while (waitForScene(), !condition()) {
            if (journal().now > deadline) throw PlayError("the game goes nowhere");
            if (!attend()) work();
        }
    } catch (const PlayError& error) {
        gallery("whole_game/stuck");
        throw PlayError(fmt::format("{} ({})", error.what(), whereabouts()));
    }
}

void Child::finishTutorial() {
    playOnUntil([this] { return saved("xinshou") == idOf(Lesson::kFinished); });
}

void Child::settle() {
    playOnUntil([this] {
        const bool atLarge = currentScene() >= CURRENTSCENE::kRestaurant && !isRecipe(currentScene());
        return atLarge && !topPanel() && !ring() && !DengJiManager::getInstance().getIsShengJi();
    });
}

void Child::serveOneMore() {
    // The count is copied when the call is made, while served is read afresh each time; one more
    // dish makes the condition true.
    playOnUntil([this, before = served] { return served > before; });
}

// Finds the panel in front, or null. A lower touch priority is nearer the front, and of two equal
// ones the first found stays. A view with a grayLayer counts as a panel even if its priority is
// not that of a pop-up.
BaseView* Child::topPanel() const {
    BaseView* top = nullptr;
    for (Node* node : shownNodes()) {
        if (!node->touchEnabled() || node->as<StepView>()) continue;
        const bool popUp = node->touchPriority() <= kFirstPopUpPriority || node->find("grayLayer");
        if (popUp && node->as<BaseView>() && (!top || node->touchPriority() < top->touchPriority())) {
            top = node->as<BaseView>();
        }
    }
    return top;
}

std::string Child::whereabouts() const {
    std::string words = fmt::format("scene {}, lesson {}", idOf(currentScene()),
                                    idOf(XinShouManager::getInstance().getXinShouIndex()));
    if (const BaseView* panel = topPanel()) words += ", under " + className(typeid(*panel));
    if (MainLayer::sceneView<StepView>()) {
        words += fmt::format(", {} at step {}", className(typeid(view())), step());
    }
    return words;
}

// Gives false only when there is nothing to answer, which sends playOnUntil on to work.
bool Child::attend() {
    if (!stage().root().find(kTuiChuViewName) && followHint()) return true;
    if (BaseView* panel = topPanel()) {
        answer(*panel);
    } else if (isRecipe(currentScene())) {
        playOneGesture();
    } else if (currentScene() < CURRENTSCENE::kRestaurant) {
        wait(kLookSeconds);
        for (const char* wayIn : {"agree", "btn_ok", "start"}) {
            if (const Node* button = find(wayIn)) tap(*button);
        }
    } else {
        return false;
    }
    return true;
}

bool Child::followHint() {
    const Handle<Node> shown = ring();
    if (!shown) return false;
    // A ring that a panel has covered since shows what lies under that panel: the panel goes first.
    if (shown.get() == ringInVain_.get() && topPanel()) return false;
    wait(kLookSeconds);
    // The ring went away by itself during the look. That counts as progress, and the next round
    // looks afresh.
    if (!shown) return true;

    if (const Node* hand = find("move_head")) {
        copyHand(*hand);
    } else {
        tap(shown->worldPosition());
    }
    // A ring that outlasts the touch is remembered as in vain. If a panel is in front, false lets
    // attend answer that panel in the same round.
    if (!shown) return true;
    ++hintsInVain;
    ringInVain_ = shown;
    return !topPanel();
}

// Drags from the ring to the farthest point that the hand reaches from it. The condition gives
// false on purpose, so that the whole time is spent watching; stopping early could take a point on
// the way for the end.
void Child::copyHand(const Node& hand) {
    const Vec2 from = ring()->worldPosition();
    Vec2 to = from;
    waitUntil(
        [&] {
            if ((hand.worldPosition() - from).length() > (to - from).length()) to = hand.worldPosition();
            return false;
        },
        kHandSeconds);
    drag(from, to);
}

void Child::answer(BaseView& shown) {
    // The panel may close during the waits below, which would leave a plain reference dangling.
    const Handle<BaseView> panel = shown;
    wait(kLookSeconds);
    // During the tutorial a ring may still be about to appear. If it does, the panel is left alone
    // and the next round follows the ring.
    if (!XinShouManager::getInstance().isFinished() && !ring() && waitUntil(ring, kRingSeconds)) return;
    // Another panel may have come to the front meanwhile, and this one must not be answered
    // beneath it.
    if (!panel || panel.get() != topPanel()) return;

    if (panel->as<SprayGameView>()) return farming::spray(*this);
    if (panel->as<MuChangDaSaoView>()) return farming::sweep(*this);
    if (panel->as<MuChangHuanShuiView>()) return farming::crank(*this);
    if (panel->as<CangKuKuaiSuView>()) return tap(panel->ui("shipin"));
    if (panel->as<ZhiZuoJiaBeiView>()) {
        // The dish is noted before the panel is left through one of the buttons below.
        expectDishFinished();
        cooked.insert(CaiManager::getInstance().getZhiZuoCai());
    }
    // The names are tried in order, so a close button wins over queding wherever the two lie.
    // Buttons outside the window or in another panel are passed over. If none fits, nothing is
    // tapped, and the deadline in playOnUntil ends a lasting standstill.
    for (const char* wayOut : kWaysOut) {
        for (const Node* button : findAll(wayOut)) {
            const bool inReach = Rect::of(stage().windowSize()).contains(centreOf(*button));
            if (inReach && isWithin(button, *panel)) return tap(*button);
        }
    }
}

void Child::afterFrame() {
    Cook::afterFrame();
    if (onFrame) onFrame();
}

}  // namespace tansyfold
