#include "game/progress/tutorial/XinShouQuanView.h"

#include <algorithm>

#include "engine/Stage.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "game/shell/language/LanguageManager.h"

namespace tansyfold {
namespace {

/// How far the ring and its arrows reach from the target.
constexpr float kRingReach = 100;

/// How far the stretch from `start` to `end` must move to lie between 0 and `limit`.
float shiftInto(float start, float end, float limit) {
    return std::max(0.f, -start) - std::max(0.f, end - limit);
}

void keepInWindow(Node& node) {
    const Rect box = node.worldBox();
    const Size window = stage().windowSize();
    const Vec2 shift{shiftInto(box.x, box.right(), window.width), shiftInto(box.y, box.top(), window.height)};
    node.setPosition(node.toParentSpace(node.worldPosition() + shift));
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

    keepInWindow(*bubble);
    // Pushed up from the window's bottom edge, it could hide what it talks about; then it goes above the
    // ring.
    if (const Rect box = bubble->box(); box.contains({}))
        bubble->setY(bubble->position().y - box.y + kRingReach);
    bubble->child<Label>("info").setText(LanguageManager::getInstance().getInfo(key));
    bubble->child("next").setVisible(showNext);
    bubble->setVisible(true);
    bubble->setScale(0);
    bubble->run(wait(0.25f) >> scaleTo(1, 0.25f, Ease::kBackOut));
}

}  // namespace tansyfold
