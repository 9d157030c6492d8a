/*
 * Turns a scene file into a node that is scaled and placed for the window, and optionally starts
 * its timeline. Every loader goes through getNodeFromStudio, which applies the scale first and the
 * position second.
 */
#include "game/shell/ReaderManager.h"

#include "game/shell/ScreenManager.h"

namespace tansyfold {
namespace {

void applyPlacement(Node& node, const Layout& layout) {
    const Size window = stage().windowSize();
    // Changes the node's anchor and pins it to the same relative point of the window, so the scale
    // does not enter the position.
    const auto byAnchor = [&](Vec2 anchor) {
        node.setAnchor(anchor);
        node.setPosition(window.at(anchor));
    };
    // Keeps the anchor and lines up the scaled design area with the window. With kTopLeft, scale 1
    // and a window 800 high, y is 800 - 680 = 120, so the design's top edge meets the window's.
    const auto byCorner = [&](Vec2 share) {
        node.setPosition(window.at(share) - layout.design.at(share) * node.scale());
    };
    switch (layout.align) {
    case ALIGNTYPE::kOrigin:
    case ALIGNTYPE::kBottomLeft:
        return byCorner({0, 0});
    case ALIGNTYPE::kTopLeft:
        return byCorner({0, 1});
    case ALIGNTYPE::kLeft:
        return byCorner({0, 0.5f});
    case ALIGNTYPE::kTop:
        return byCorner({0.5f, 1});
    case ALIGNTYPE::kTopRight:
        return byCorner({1, 1});
    case ALIGNTYPE::kRight:
        return byCorner({1, 0.5f});
    case ALIGNTYPE::kCentred:
        return byAnchor(kCentre);
    case ALIGNTYPE::kBottomRight:
        return byAnchor({1, 0});
    case ALIGNTYPE::kBottom:
        return byAnchor({0.5f, 0});
    }
}

}  // namespace

void ReaderManager::applyScale(Node& node, const Layout& layout) {
    const float wide = ScreenManager::getScreenFullScaleX(layout.design.width);
    const float high = ScreenManager::getScreenFullScaleY(layout.design.height);
    switch (layout.scale) {
    // The node keeps the scale it already has.
    case SCALETYPE::kNone:
        return;
    case SCALETYPE::kFill:
        return node.setScale(ScreenManager::getScreenBigScale(layout.design));
    case SCALETYPE::kFit:
        return node.setScale(ScreenManager::getScreenSmallScale(layout.design));
    case SCALETYPE::kStretch:
        return node.setScale({wide, high});
    case SCALETYPE::kFitWidth:
        return node.setScale(wide);
    case SCALETYPE::kFitHeight:
        return node.setScale(high);
    }
}

std::unique_ptr<Scene> ReaderManager::getNodeFromStudio(const std::string& file, const Layout& layout) {
    auto scene = makeNode<Scene>(file);
    applyScale(*scene, layout);
    // Must follow applyScale, since the corner placements multiply the design size by the node's
    // current scale.
    applyPlacement(*scene, layout);
    return scene;
}

std::unique_ptr<Scene> ReaderManager::getActionNodeFromStudio(const std::string& file, const Layout& layout,
                                                              Playing playing, const std::string& clip) {
    auto scene = getNodeFromStudio(file, layout);
    scene->play(playing == kLooped, clip, kTimelineTag);
    return scene;
}

Action ReaderManager::getActionFromStudio(Playing playing) {
    // Carries the same tag as a timeline started by getActionNodeFromStudio, so one tag finds
    // either.
    return Scene::timeline(playing == kLooped).tagged(kTimelineTag);
}

}  // namespace tansyfold
