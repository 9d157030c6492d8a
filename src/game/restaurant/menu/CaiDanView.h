#pragma once

#include "game/ui/SUIView.h"

namespace tansyfold {

/// The menu book: every dish on three double pages, with a padlock on those that the chef cannot cook yet.
class CaiDanView : public SUIView {
public:
    bool onTouchBegan(const Touch& touch) override;

private:
    static constexpr int kFirstPage = 1;
    static constexpr int kLastPage = 3;

    void onRun() override;

    /// Puts the padlocks on the pages.
    void addXinXi();
    /// Shows the current page.
    void addYe();
    /// Turns one page on or back, unless the book ends there.
    void addYeAction(bool forward);
    void addXinShou();
    void onGuideTouch(const Touch& touch);

    int page_ = kFirstPage;
};

}  // namespace tansyfold
