/*
 * Shows the won trophies at their saved places and lets the player drag them. Node tags are the
 * trophy ids that link the scene to TrophyManager. A touch picks a trophy as the click node, moves
 * shift it, and the end of the touch saves its place.
 */
#include "game/progress/keepsakes/TrophyView.h"

#include "game/progress/keepsakes/TrophyManager.h"
#include "game/ui/HeadManager.h"
#include "game/ui/ParManager.h"

namespace tansyfold {
namespace {

constexpr int kHeldZ = 100;
constexpr int kPutDownZ = 1;

// Fractions are cut off, so an x of 120.7 is saved as 120.
void savePlace(const Node& trophy) {
    const auto [x, y] = trophy.position();
    TrophyManager::getInstance().changeTrophyPosition(trophy.tag(), static_cast<int>(x), static_cast<int>(y));
}

}  // namespace

void TrophyView::onRun() {
    loadBackground("6_bj.csb");
    loadUI("6.csb");
    showOpenTrophy();
}

void TrophyView::showOpenTrophy() {
    const TrophyManager& trophies = TrophyManager::getInstance();
    for (Node* outline : ui().children("jiangbeihui"))
        outline->setVisible(!trophies.getTrophy(outline->tag()).open);

    for (Node* node : ui().children("jiangbei")) {
        const TROPHY_TYPE trophy = trophies.getTrophy(node->tag());
        node->setVisible(trophy.open);
        if (!trophy.open) continue;
        if (trophy.isPlaced()) {
            node->setPosition({static_cast<float>(trophy.x), static_cast<float>(trophy.y)});
        } else {
            // A trophy still at 0, 0 keeps its position from the scene file. Saving that marks it
            // as placed, so the dragging hint for trophy 1 normally shows just the first time.
            savePlace(*node);
            if (trophy.id == 1) HeadManager::addMoveHead(*node, stage().windowSize().centre());
        }
        // This holds only while the win is still pending; TrophyOpenView clears the id once it has
        // presented it.
        if (trophy.id == trophies.getNewOpenTrophy()) ParManager::addChuXianParticle(*node);
    }
}

bool TrophyView::onTouchBegan(const Touch& touch) {
    Node* trophy = firstHit(ui().children("jiangbei"), touch.location);
    setClickNode(trophy);
    if (!trophy) return false;
    HeadManager::removeMoveHead();
    // The held trophy is drawn above the others until it is put down.
    trophy->setZ(kHeldZ);
    lastTouch_ = touch.location;
    return true;
}

void TrophyView::onTouchMoved(const Touch& touch) {
    Node* trophy = getClickNode();
    if (!trophy) return;
    // Moving by the difference between two touches keeps the grabbed point under the finger, where
    // setting the position outright would make the trophy jump. Both points are converted first,
    // so that the scale of the panel is accounted for.
    trophy->setPosition(trophy->position() + ui().toLocal(touch.location) - ui().toLocal(lastTouch_));
    lastTouch_ = touch.location;
}

void TrophyView::onTouchEnded(const Touch&) {
    Node* trophy = getClickNode();
    if (!trophy) return;
    trophy->setZ(kPutDownZ);
    savePlace(*trophy);
}

}  // namespace tansyfold
