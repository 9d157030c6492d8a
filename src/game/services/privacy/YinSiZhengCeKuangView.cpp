/*
 * Lays a scrolling text page under a bar with a close button, and turns a spinner until the text
 * is there. `onRun` builds the frame, then `addNeiRong` polls the manager and builds the scroll
 * view once there is something to show. Until then `scroll_` is null, which is why each touch
 * method checks it. A touch belongs to a button or to the scroll view, not to both.
 */
#include "game/services/privacy/YinSiZhengCeKuangView.h"

#include <cmath>

#include "engine/nodes/Label.h"
#include "game/services/SDKManager.h"
#include "game/services/Spinner.h"
#include "game/services/privacy/YinSiZhengCeManager.h"
#include "game/shell/ReaderManager.h"
#include "game/shell/ScreenManager.h"

namespace tansyfold {
namespace {

constexpr const char* kWaitingName = "video_loading";
constexpr float kTextWidth = 1000;
constexpr float kSpaceBelowText = 100;

}  // namespace

void YinSiZhengCeKuangView::onRun() {
    loadBackground("yinsizhengcekuang/yinsizhengcekuang_heng_bj.csb",
                   {.scale = SCALETYPE::kFill, .design = kServiceDesignSize});
    closeNode_ = addChild(
        ReaderManager::getNodeFromStudio("yinsizhengcekuang/yinsizhengcekuang_heng_close.csb",
                                         {ALIGNTYPE::kTop, SCALETYPE::kFitWidth, kServiceDesignSize}));
    addButton(closeNode_->child("close"), [this] { remove(); });
    // The name is what lets `addNeiRong` find the spinner and remove it.
    addSpinner(*this, stage().windowSize().centre(), ScreenManager::getScreenSmallScale())
        .setName(kWaitingName);
    addBuJu();
    addNeiRong();
}

// The banner is away for as long as the page is up, so this call and the one in `onExit` belong
// together.
void YinSiZhengCeKuangView::onEnter() {
    SDKManager::getInstance().hideBanner();
    SUIView::onEnter();
}

void YinSiZhengCeKuangView::onExit() {
    SDKManager::getInstance().showBanner();
}

/// Keeps the bar clear of a notch, and blacks that strip out.
void YinSiZhengCeKuangView::addBuJu() {
    const float inset = stage().safeArea().x;
    // The bar moves by whole units while the strip keeps the exact width: an inset of 44.7 moves
    // it by 44. `closeNode_` must exist by now.
    closeNode_->setX(closeNode_->position().x + std::trunc(inset));
    Sprite& strip = add<Sprite>("hei.png");
    strip.setAnchor({});
    strip.setSize({inset, stage().windowSize().height});
}

void YinSiZhengCeKuangView::addNeiRong() {
    YinSiZhengCeManager& policy = YinSiZhengCeManager::getInstance();
    if (policy.getYinSiNeiRong().empty()) {
        policy.addYinSiHttp();
        // Looks again every half second. A call during a request does nothing and a failed request
        // clears the manager's flag, so this loop also does the retrying.
        return run(wait(0.5f) >> call([this] { addNeiRong(); }));
    }
    removeChild(kWaitingName);

    const Size window = stage().windowSize();
    // The height as drawn, after scaling, so that the scroll view ends where the bar begins.
    const float bar = std::trunc(closeNode_->child("tiao").size().height * closeNode_->scale().y);
    scroll_ = add<ScrollView>(Size{window.width, window.height - bar});
    scroll_->setName("scroll_view");
    scroll_->setBounces(false);
    setUINode(&scroll_->content().addChild(
        ReaderManager::getNodeFromStudio("yinsizhengcekuang/yinsizhengcekuang_heng.csb",
                                         {.align = ALIGNTYPE::kTop, .design = kServiceDesignSize})));

    Label& info = ui<Label>("info");
    TextStyle style = info.style();
    style.area = {kTextWidth, 0};
    // The wrapping width has to be set before the label is measured below, since the height of the
    // text depends on it.
    info.setStyle(style);
    info.setText(policy.getYinSiNeiRong());

    // The label is measured in the page's own units, hence the scale. Text 2000 high at scale 0.5
    // in a window 640 high gives (2000 + 100) * 0.5 + 160 = 1210, and the page then moves up by
    // 1210 - 640 = 570 to stay at the top of the taller content.
    const float height = (info.size().height + kSpaceBelowText) * ui().scale().x + window.height / 4;
    scroll_->setContentSize({window.width, height});
    ui().setY(ui().position().y + height - window.height);
    scroll_->setOffset(scroll_->minOffset());
}

bool YinSiZhengCeKuangView::onTouchBegan(const Touch& touch) {
    if (!BaseView::onTouchBegan(touch) && scroll_) scroll_->onTouchBegan(touch);
    return true;
}

void YinSiZhengCeKuangView::onTouchMoved(const Touch& touch) {
    // A click node means that the touch began on a button, so the text stays still until it ends.
    if (!getClickNode() && scroll_) scroll_->onTouchMoved(touch);
}

void YinSiZhengCeKuangView::onTouchEnded(const Touch& touch) {
    if (getClickNode()) return BaseView::onTouchEnded(touch);
    if (scroll_) scroll_->onTouchEnded(touch);
}

}  // namespace tansyfold
