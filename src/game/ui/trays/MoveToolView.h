#pragma once

#include "game/ui/trays/ToolView.h"

namespace tansyfold {

/// A tray of several pages that the player swipes through.
///
/// Its pages are the groups "tool1", "tool2" and so on, a screen apart; its background "bg" takes swipes too.
class MoveToolView : public ToolView {
public:
    /// Slides to the current page: briskly after a swipe, or else slowly all the way from the last page.
    void initPage(bool animate);

    int getMaxPage() const { return maxPage_; }
    void setMaxPage(int page) { maxPage_ = page; }
    /// Pages count from 1.
    int getCurrentPage() const { return currentPage_; }
    void setCurrentPage(int page) { currentPage_ = page; }
    /// The page that `decodePage` was last called for.
    int getLastPage() const { return lastPage_; }
    void setLastPage(int page) { lastPage_ = page; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onEnter() override;
    /// A subclass answers a change of page here.
    virtual void decodePage() {}

private:
    void showPageDots();

    Handle<Node> pageDots_;
    int maxPage_ = 1;
    int currentPage_ = 1;
    int lastPage_ = 0;
};

}  // namespace tansyfold
