#pragma once

#include "game/progress/tutorial/XinShouManager.h"
#include "game/ui/HitTest.h"

namespace tansyfold {

/// If the tutorial is at `step` and the point is on its ringed `target`, removes the ring and moves on to
/// `next`.
inline bool passesLesson(Lesson step, Lesson next, const Node& target, Vec2 point) {
    XinShouManager& tutorial = XinShouManager::getInstance();
    if (!tutorial.isAt(step) || !HitTest::getIsClickNode(target, point)) return false;
    tutorial.removeQuan();
    tutorial.setXinShouIndex(next);
    return true;
}

}  // namespace tansyfold
