/*
 * Runs the drag from grabbing the tool to winning. Touch down lifts the tool, moves test its tip
 * against the nuisances, and release checks whether any is left. Opacity alone records what is
 * gone, so clear() and the win test must agree on it.
 */
#include "game/farm/care/ToolGameView.h"

#include <algorithm>

#include "game/shell/ReaderManager.h"
#include "game/shell/SoundManager.h"
#include "game/ui/ParManager.h"

namespace tansyfold {
namespace {

bool isLeft(const Node* nuisance) {
    // Anything below full opacity counts as cleared, even when a fade has barely begun.
    return nuisance->opacity() == Node::kOpaque;
}

}  // namespace

void ToolGameView::onRun() {
    addGrayLayer();
    setUINode(&addChild(ReaderManager::getActionNodeFromStudio(sceneFile_, kFitted, ReaderManager::kLooped)));
}

bool ToolGameView::onTouchBegan(const Touch& touch) {
    if (!getIsClickNode(ui(tool_.name), touch.location)) return true;

    setDropNode(&ui(tool_.name));
    onDropBegin(touch, {.scale = 0.8f});
    // onDropBegin() has to come first, since the anchor and the particle go on the view being
    // dragged.
    getDropingView()->setAnchor(kCentre);
    Node& particle = ParManager::addNodeParticle(tool_.particle, *getDropingView());
    particle.setPosition(tool_.particleAt);
    particle.setRotation(tool_.particleTurn);
    if (tool_.loopSound) sound().playLoopEffect(tool_.loopSound);
    return true;
}

void ToolGameView::onTouchMoved(const Touch& touch) {
    if (!isDragging()) return;
    const Vec2 tip = tipOf(touch, tool_.tip);
    for (Node* nuisance : ui(nuisances_).children()) {
        Sprite* sprite = nuisance->as<Sprite>();
        if (sprite && isLeft(sprite) && getIsClickNode(sprite, tip)) clear(*sprite);
    }
    onDropMove(touch);
}

void ToolGameView::onTouchEnded(const Touch& touch) {
    if (!getDropNode()) return;
    if (tool_.loopSound) sound().stopLoopEffect(tool_.loopSound);
    // If some are left, only the drag ends, and those already cleared stay cleared for the next
    // one.
    if (std::ranges::none_of(ui(nuisances_).children(), isLeft)) {
        reward_.hasten();
        close(reward_.pay);
    }
    onDropEnd(touch);
}

}  // namespace tansyfold
