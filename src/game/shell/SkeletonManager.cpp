/*
 * Loads the shared skeleton data and builds views that play one animation from it, scaled and
 * placed for the window.
 */
#include "game/shell/SkeletonManager.h"

#include "engine/skeleton/SkeletonLibrary.h"
#include "game/shell/ReaderManager.h"

namespace tansyfold {

void SkeletonView::addSkeletonAnimate(const std::string& name, int playCount) {
    addChild(SkeletonLibrary::getInstance().build(name + "_armature")).play(name + "_animation", playCount);
}

// Runs from the constructor. getActionNodeFromSkeleton is static and does not create the manager,
// so getInstance must have been called before a view is built.
void SkeletonManager::addInitFire() {
    SkeletonLibrary::getInstance().load("neigou/zhishi_ske.json", "neigou/zhishi_tex.json");
}

std::unique_ptr<SkeletonView> SkeletonManager::getActionNodeFromSkeleton(const std::string& name,
                                                                         ALIGNTYPE align, SCALETYPE scale,
                                                                         int playCount) {
    auto view = makeNode<SkeletonView>();
    view->addSkeletonAnimate(name, playCount);
    ReaderManager::applyScale(*view, {.scale = scale});

    const Size window = stage().windowSize();
    // Half the scaled design height, which needs the scale set above: at scale 1 a bottom
    // placement puts the origin 340 above the window's edge.
    const Vec2 halfHeight{0, view->scale().y * kDesignSize.height / 2};
    if (align == ALIGNTYPE::kBottom) view->setPosition(window.at({0.5f, 0}) + halfHeight);
    if (align == ALIGNTYPE::kTop) view->setPosition(window.at({0.5f, 1}) - halfHeight);
    if (align == ALIGNTYPE::kCentred) view->setPosition(window.centre());
    return view;
}

}  // namespace tansyfold
