/*
 * Lays cells end to end in the scroll view's content and sizes the content to fit. A touch
 * remembers the cell it began on; scrolling forgets it, and lifting the finger reports it if it is
 * still there.
 */
#include "engine/widgets/TableView.h"

namespace tansyfold {

Node& TableView::addCell(Size cellSize) {
    // An empty table's content still has the size of the view, which must not count as cells.
    const Size before = cellCount() == 0 ? Size{} : contentSize();
    const bool vertical = axis() == Axis::kVertical;
    if (vertical) {
        // Heights run upwards, so the new last cell takes y 0 and the others make room: after
        // cells of 50 and 80, the first stands at 80.
        for (Node* above : content().children()) above->setY(above->position().y + cellSize.height);
    }
    Node& cell = content().add<Node>();
    cell.setSize(cellSize);
    cell.setX(vertical ? 0 : before.width);
    setContentSize(vertical ? Size{size().width, before.height + cellSize.height}
                            : Size{before.width + cellSize.width, size().height});
    setOffset(vertical ? minOffset() : maxOffset());
    return cell;
}

bool TableView::onTouchBegan(const Touch& touch) {
    if (!ScrollView::onTouchBegan(touch)) return false;
    touchedCell_.reset();
    for (int index = 0; index < cellCount() && !touchedCell_; ++index) {
        if (content().childAt(index).worldBox().contains(touch.location)) touchedCell_ = index;
    }
    return true;
}

void TableView::onTouchMoved(const Touch& touch) {
    ScrollView::onTouchMoved(touch);
    if (scrolling()) touchedCell_.reset();
}

void TableView::onTouchEnded(const Touch& touch) {
    ScrollView::onTouchEnded(touch);
    // Cleared before the callback runs, which therefore finds no touched cell.
    const std::optional<int> cell = std::exchange(touchedCell_, std::nullopt);
    if (cell && onCellTapped_ && worldBox().contains(touch.location)) onCellTapped_(*cell);
}

}  // namespace tansyfold
