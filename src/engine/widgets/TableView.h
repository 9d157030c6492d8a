#pragma once

#include <optional>

#include "engine/widgets/ScrollView.h"

namespace tansyfold {

/// A scroll view of cells in a row, from the top down or from the left.
class TableView : public ScrollView {
public:
    using ScrollView::ScrollView;

    /// Appends an empty cell to put things in, and scrolls to the first cell.
    Node& addCell(Size size);
    int cellCount() const { return content().childCount(); }

    /// Told the index of a cell on which a touch began and ended without scrolling.
    void setOnCellTapped(std::function<void(int)> onCellTapped) { onCellTapped_ = std::move(onCellTapped); }
    /// The cell that the current touch began on, until the touch scrolls or ends.
    std::optional<int> touchedCell() const { return touchedCell_; }
    void forgetTouchedCell() { touchedCell_.reset(); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    std::function<void(int)> onCellTapped_;
    std::optional<int> touchedCell_;
};

}  // namespace tansyfold
