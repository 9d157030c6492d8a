#pragma once

#include <vector>

#include "game/ui/DropView.h"
#include "game/ui/TouchPriority.h"
#include "game/ui/lists/ListIconView.h"

namespace tansyfold {

class TableView;

/// Which way a list scrolls. Its icons are pulled out across that way.
enum class LIST_DIRECTION { kVertical = 1, kHorizontal = 2 };

/// A scrolling list of icons that can be tapped and, if allowed, pulled out.
///
/// A subclass loads a UI node with the area "quyu", and optionally the background "bg", the scroll bar
/// "jindu_tiao" and its thumb "jindu".
class ListView : public DropView {
public:
    ListView() { setTouchPriority(kListPriority); }

    /// Replaces whatever the list held.
    void addIconView(std::vector<std::unique_ptr<ListIconView>> icons, LIST_DIRECTION direction);
    /// Slides the list in or out.
    void setListVisible(bool show);

    /// Shows the end of the list, then scrolls to its first icon.
    void playEndSlideStart();
    /// Each scrolls from the least offset: all the way, or by a share of the list's length.
    void playStartSlideEnd() { playStartSlideNum(1); }
    void playStartSlideNum(float fraction);
    Vec2 getListMinContentOffset() const;
    /// The size of an icon's cell.
    Size getIconSize(int index) const;

    /// Whether icons may be pulled out.
    bool getIsDroped() const { return isDroped_; }
    void setIsDroped(bool allowed) { isDroped_ = allowed; }
    /// Whether a touch beside the list slides it out.
    bool getIsClickClose() const { return isClickClose_; }
    void setIsClickClose(bool closes) { isClickClose_ = closes; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchLost(const Touch& touch) override;

protected:
    virtual void onListDropBegan(const Touch& touch);
    virtual void onListDropMoved(const Touch& touch) { onDropMove(touch); }
    /// A subclass that receives dropped icons overrides this.
    virtual void onListDropEnded(const Touch& touch);

private:
    /// Moves the thumb to where the list has scrolled.
    void decodeJinDu();
    bool vertical() const;
    bool pullsIconOut(const Touch& touch) const;
    /// Ends the table's share of the touch without a tap.
    void letGoOfTable(const Touch& touch);
    void tableCellTouched(int index);

    std::vector<Handle<ListIconView>> icons_;
    Handle<ListIconView> touchedIcon_;
    Handle<TableView> table_;
    Vec2 liftedAt_;
    bool placed_ = false;
    bool isDroped_ = false;
    bool isClickClose_ = false;
};

}  // namespace tansyfold
