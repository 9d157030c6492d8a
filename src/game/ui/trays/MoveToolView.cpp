/*
 * Drags a row of tool pages with the finger and settles on one when it lifts. `ToolView` gets each
 * touch first, and the background takes what no tool claims. Pulling a tool out ends the swipe.
 * The page numbers must be set before `initPage`.
 */
#include "game/ui/trays/MoveToolView.h"

#include <utility>

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "game/shell/ScreenManager.h"

namespace tansyfold {
namespace {

Vec2 placeShowing(int page) {
    // Page 1 shows at x = 0, page 3 at two screen widths to the left.
    return {static_cast<float>(1 - page) * kDesignSize.width, 0};
}

}  // namespace

void MoveToolView::onEnter() {
    ToolView::onEnter();
    // This has to follow the base call, which sets `kOnTouch`.
    setDropType(TOOL_DROP_TYPE::kOnPull);
}

bool MoveToolView::onTouchBegan(const Touch& touch) {
    if (ToolView::onTouchBegan(touch)) return true;
    Node& background = ui("bg");
    if (!getIsClickNode(&background, touch.location)) return false;
    setClickNode(&background);
    return true;
}

void MoveToolView::onTouchMoved(const Touch& touch) {
    const bool wasHeld = getClickNode() != nullptr;
    ToolView::onTouchMoved(touch);
    if (getClickNode()) {
        const float pageX = ui("tool/tool" + std::to_string(currentPage_)).position().x;
        // The page's own x is taken off to keep it in view, and dividing by the panel's scale
        // makes it keep pace with the finger.
        ui("tool").setX((touch.location.x - touch.start.x) / getUINode()->scale().x - pageX);
    } else if (wasHeld) {
        initPage(true);
    }
}

void MoveToolView::onTouchEnded(const Touch& touch) {
    ToolView::onTouchEnded(touch);
    if (!getClickNode()) return;
    const float swipe = touch.location.x - touch.start.x;
    const float enough = stage().windowSize().width / 7;
    // In a window 700 wide, a swipe must exceed 100 to turn the page.
    if (currentPage_ > 1 && swipe > enough) --currentPage_;
    if (currentPage_ < maxPage_ && swipe < -enough) ++currentPage_;
    initPage(true);
}

void MoveToolView::initPage(bool animate) {
    Node& pages = ui("tool");
    pages.stopActions();
    if (!animate) pages.setPosition(placeShowing(maxPage_));
    pages.run(moveTo(placeShowing(currentPage_), animate ? 0.2f : 0.4f * static_cast<float>(maxPage_)));
    showPageDots();
    // `lastPage_` starts at 0, which is no page, so the first call reports its page too.
    if (std::exchange(lastPage_, currentPage_) != currentPage_) decodePage();
}

void MoveToolView::showPageDots() {
    if (!pageDots_) pageDots_ = getUINode()->add<Node>();
    pageDots_->removeChildren();
    for (int page = 1; page <= maxPage_; ++page) {
        auto& dot = pageDots_->add<Sprite>(page == currentPage_ ? "common/page_c.png" : "common/page_n.png");
        // Three pages give -1, 0 and 1, two give -0.5 and 0.5, so the row stays centred.
        const float fromMiddle = static_cast<float>(2 * page - maxPage_ - 1) / 2;
        dot.setPosition(
            {kDesignSize.width / 2 + fromMiddle * 1.5f * dot.size().width, dot.size().height / 2});
    }
}

}  // namespace tansyfold
