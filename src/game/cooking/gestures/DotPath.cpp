/*
 * Keeps a line's progress in the opacity of its dots alone, so a DotPath can be made anew for each
 * move. Dots light strictly in child order, and nextDot gives null once the line is complete.
 */
#include "game/cooking/gestures/DotPath.h"

#include "engine/actions/Actions.h"
#include "game/ui/EffectManager.h"
#include "game/ui/HitTest.h"

namespace tansyfold {
namespace {

/// Too faint to be seen, yet still touchable.
constexpr int kUnlit = 1;
constexpr float kReach = 50;

}  // namespace

void DotPath::offer() {
    path_.setVisible(true);
    EffectManager::addJianYin(path_);
    unlight();
}

void DotPath::unlight() {
    for (Node* dot : path_.children()) dot->setOpacity(kUnlit);
}

void DotPath::withdraw(bool hide) {
    EffectManager::removeJianYin(path_, hide);
}

bool DotPath::lightAt(Vec2 point, float popSeconds) {
    Node* dot = nextDot();
    if (!HitTest::getIsClickNodeRect(dot, point, kReach)) return false;
    // Opacity changes at once and only the scale is animated, so the dot counts as lit before its
    // pop ends.
    dot->setOpacity(Node::kOpaque);
    dot->setScale(0);
    dot->run(scaleTo(1, popSeconds));
    return true;
}

Node* DotPath::nextDot() const {
    for (Node* dot : path_.children()) {
        if (dot->opacity() <= kUnlit) return dot;
    }
    return nullptr;
}

}  // namespace tansyfold
