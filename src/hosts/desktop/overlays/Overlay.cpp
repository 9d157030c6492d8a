/*
 * Lays a host scene over the dimmed game and keeps touches and the back key from reaching the
 * game. The button and the back key both end in the virtual `close`, so a subclass that overrides
 * it catches either way out.
 */
#include "hosts/desktop/overlays/Overlay.h"

#include <algorithm>
#include <limits>

#include "engine/Stage.h"
#include "engine/draw/Canvas.h"

namespace tansyfold {
namespace {

constexpr Size kDesignSize{1210, 680};
// An alpha of 190 out of 255 lets about a quarter of the game shine through.
constexpr Color kDimming{45, 28, 20, 190};

}  // namespace

Scene& addFittedScene(Node& parent, const std::string& file) {
    const Size window = stage().windowSize();
    Scene& scene = parent.add<Scene>(file);
    scene.setAnchor(kCentre);
    scene.setPosition(window.centre());
    // The smaller ratio wins, so nothing is cut off: a window of 2420 x 1020 gives 2 and 1.5, and
    // the scene grows by 1.5.
    scene.setScale(std::min(window.width / kDesignSize.width, window.height / kDesignSize.height));
    return scene;
}

Overlay::Overlay(const std::string& sceneFile) : scene_(addFittedScene(*this, sceneFile)) {
    setSize(stage().windowSize());
    setTouchEnabled(true);
    // The lowest number is asked first, ahead of the game's own nodes.
    setTouchPriority(std::numeric_limits<int>::min());
}

bool Overlay::onTouchBegan(const Touch&) {
    return true;
}

void Overlay::onTouchEnded(const Touch& touch) {
    if (isOn("close", touch)) close();
}

bool Overlay::onBackKey() {
    close();
    return true;
}

bool Overlay::isOn(std::string_view button, const Touch& touch) const {
    const Node& node = scene_.child(button);
    return node.visible() && node.worldBox().contains(touch.start) &&
           node.worldBox().contains(touch.location);
}

void Overlay::draw(Canvas& canvas) {
    canvas.drawTexture(nullptr, Rect::of(size()), kDimming);
}

}  // namespace tansyfold
