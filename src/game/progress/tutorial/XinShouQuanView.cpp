#include "game/progress/tutorial/XinShouQuanView.h"

#include <algorithm>

#include "engine/Stage.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "game/shell/ScreenManager.h"
#include "game/shell/language/LanguageManager.h"

namespace tansyfold {
namespace {

/// How far the ring and its arrows reach from the target.
constexpr float kRingReach = 100;

/// How far the stretch from `start` to `end` must move to lie between 0 and `limit`.
float shiftInto(float start, float end, float limit) {
    return std::max(0.f, -start) - std::max(0.f, end - limit);
}

/// A bubble that has no room on its own side of the ring goes to the other side. A wider window's margins do
/// not count as room, so that it covers the same things at every shape.
void chooseSide(Node& bubble) {
    const Rect room =
        Rect::around(stage().windowSize().centre(), kDesignSize * ScreenManager::getScreenSmallScale());
    const Rect box = bubble.worldBox();
    const float side = bubble.position().x;
    if (side > 0 ? box.right() > room.right() : box.x < room.x) bubble.setX(-side);
}

void keepInWindow(Node& node) {
    const Rect box = node.worldBox();
    const Size window = stage().windowSize();
    const Vec2 shift{shiftInto(box.x, box.right(), window.width), shiftInto(box.y, box.top(), window.height)};
    node.setPosition(node.toParentSpace(node.worldPosition() + shift));
}

/// A bubble that the window's edge has pushed over what it talks about goes to the other side of the ring.
void uncoverTarget(Node& bubble, Vec2 target) {
    if (!bubble.worldBox().contains(target)) return;
    const float clear = kRingReach + bubble.size().height / 2;
    bubble.setY(target.y < stage().windowSize().centre().y ? clear : -clear);
}

}  // namespace

void XinShouQuanView::onRun() {
    loadUI("qx_csb/xinshou.csb", {.align = ALIGNTYPE::kOrigin});
    for (const char* bubble : {"duihua1", "duihua2", "duihua3", "duihua4"}) ui(bubble).setVisible(false);
    for (Node* ring : ui().children("bg")) {
        ring->setOpacity(0);
        ring->run(fadeIn(0.25f));
    }
}

void XinShouQuanView::addQuan(const std::string& key, BubblePlace place, bool showRing, bool showNext) {
    for (Node* ring : ui().children("bg")) ring->setVisible(showRing);
    Node* bubble = ui().find("duihua" + std::to_string(static_cast<int>(place)));
    if (!bubble) return;

    chooseSide(*bubble);
    keepInWindow(*bubble);
    uncoverTarget(*bubble, worldPosition());
    bubble->child<Label>("info").setText(LanguageManager::getInstance().getInfo(key));
    bubble->child("next").setVisible(showNext);
    bubble->setVisible(true);
    bubble->setScale(0);
    bubble->run(wait(0.25f) >> scaleTo(1, 0.25f, Ease::kBackOut));
}

}  // namespace tansyfold
