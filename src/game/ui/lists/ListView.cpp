/*
 * Turns a set of icons into a scrolling table and divides each touch between scrolling, tapping
 * and pulling an icon out. The cells own the icons, while `icons_` holds handles in cell order, so
 * an entry is checked before use. A touch belongs to the table until it strays far enough across
 * the scroll direction; then the table lets go and the drop methods take over. Taps come back from
 * the table through `tableCellTouched`. Until `addIconView` has built the table, sliding,
 * scrolling and touching do nothing.
 */
#include "game/ui/lists/ListView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/actions/Actions.h"
#include "engine/widgets/TableView.h"
#include "game/progress/keepsakes/CollectionManager.h"
#include "game/services/ads/RewardVideoManager.h"
#include "game/shell/SoundManager.h"

namespace tansyfold {
namespace {

constexpr float kShortestCell = 100;
constexpr float kPullOutDistance = 60;
constexpr float kSlideSeconds = 0.5f;

}  // namespace

void ListView::addIconView(std::vector<std::unique_ptr<ListIconView>> icons, LIST_DIRECTION direction) {
    if (table_) table_->remove();
    icons_.clear();

    Node& area = ui("quyu");
    const auto axis =
        direction == LIST_DIRECTION::kVertical ? TableView::Axis::kVertical : TableView::Axis::kHorizontal;
    table_ = area.add<TableView>(area.size(), axis);
    // The table carries the panel's scale itself, and its area undoes it.
    const float panelScale = ui().scale().x;
    area.setScale(1 / panelScale);
    table_->setScale(panelScale);
    table_->setOnScrolled([this] { decodeJinDu(); });
    table_->setOnCellTapped([this](int index) { tableCellTouched(index); });

    for (auto& icon : icons) {
        // The handle must be stored before `getIconSize` looks it up by index, and before the move
        // below empties `icon`.
        icons_.emplace_back(*icon);
        Node& cell = table_->addCell(getIconSize(static_cast<int>(icons_.size()) - 1));
        cell.addChild(std::move(icon)).setPosition(cell.size().centre());
    }
}

bool ListView::vertical() const {
    return table_->axis() == TableView::Axis::kVertical;
}

Size ListView::getIconSize(int index) const {
    // A bad index or an icon that is gone gives an empty size. Otherwise the cell fills the table
    // across the scroll direction and is at least 100 along it, so an icon 60 high still gets a
    // cell 100 high in a vertical list.
    if (index < 0 || std::cmp_greater_equal(index, icons_.size()) || !icons_[index]) return {};
    const Size icon = icons_[index]->size();
    if (vertical()) return {table_->size().width, std::max(icon.height, kShortestCell)};
    return {std::max(icon.width, kShortestCell), table_->size().height};
}

void ListView::decodeJinDu() {
    Node* thumb = ui().find("jindu");
    const Node* bar = ui().find("jindu_tiao");
    if (!thumb || !bar) return;

    const float range = bar->size().height - thumb->size().height;
    const float least = getListMinContentOffset().y;
    // With a least offset of -400, an offset of -400 gives 0 and the thumb's highest place, -100
    // gives 0.75 and 0 gives 1. The clamp keeps the thumb on the bar, and a least offset of 0
    // never becomes a divisor.
    const float scrolled = least < 0 ? std::clamp(1 - table_->offset().y / least, 0.f, 1.f) : 0;
    thumb->setY(bar->position().y + range / 2 - range * scrolled);
}

void ListView::setListVisible(bool show) {
    if (!table_) return;
    const Vec2 extent = ui("bg").size().at(ui().scale());
    const Vec2 hidden = vertical() ? Vec2{extent.x, 0} : Vec2{0, -extent.y};

    clearEvent(true);
    // Stopping the running slide also drops its pending last step, so a quick change from showing
    // to hiding cannot release the touches or move the list back.
    ui().stopActions();
    stopActions();
    if (!show) return run(wait(0.1f) >> moveTo(hidden, kSlideSeconds) >> hide());

    setVisible(true);
    // Only the first showing starts from the hidden place. Later ones go on from wherever the list
    // is, so an interrupted slide does not jump.
    if (!std::exchange(placed_, true)) setPosition(hidden);
    run(moveTo({}, kSlideSeconds) >> call([this] { clearEvent(false); }));
}

void ListView::playEndSlideStart() {
    if (!table_) return;
    if (!vertical()) return playStartSlideEnd();
    table_->setOffset(table_->maxOffset());
    table_->scrollTo(table_->minOffset(), kSlideSeconds);
}

void ListView::playStartSlideNum(float fraction) {
    if (!table_) return;
    table_->setOffset(table_->minOffset());
    table_->scrollTo(table_->minOffset() + table_->contentSize().at({fraction, fraction}), kSlideSeconds);
}

Vec2 ListView::getListMinContentOffset() const {
    return table_ ? table_->minOffset() : Vec2{};
}

bool ListView::onTouchBegan(const Touch& touch) {
    if (!table_ || !table_->onTouchBegan(touch)) {
        if (isClickClose_) setListVisible(false);
        return false;
    }
    const std::optional<int> cell = table_->touchedCell();
    touchedIcon_ = cell ? icons_[*cell] : nullptr;
    return true;
}

void ListView::onTouchMoved(const Touch& touch) {
    if (getDropNode()) return onListDropMoved(touch);
    if (!table_) return;
    if (!pullsIconOut(touch)) return table_->onTouchMoved(touch);
    letGoOfTable(touch);
    onListDropBegan(touch);
}

void ListView::onTouchEnded(const Touch& touch) {
    if (getDropNode()) return onListDropEnded(touch);
    touchedIcon_ = nullptr;
    // This must be set before the table ends the touch, as that can lead to `tableCellTouched`,
    // which hands the point to the icon.
    liftedAt_ = touch.location;
    if (table_) table_->onTouchEnded(touch);
}

void ListView::letGoOfTable(const Touch& touch) {
    if (!table_) return;
    // Forgetting the cell first is what keeps the end of the touch from counting as a tap.
    table_->forgetTouchedCell();
    table_->onTouchEnded(touch);
}

void ListView::onTouchLost(const Touch& touch) {
    letGoOfTable(touch);
    DropView::onTouchLost(touch);
}

bool ListView::pullsIconOut(const Touch& touch) const {
    if (!isDroped_ || !touchedIcon_ || touchedIcon_->isUsedUp() || touchedIcon_->getIconNum() < 0)
        return false;
    const Vec2 pull = touch.location - touch.start;
    // Only the distance across the scroll direction counts, either way. At a panel scale of 1.5
    // the finger must go more than 90.
    return std::abs(vertical() ? pull.x : pull.y) > kPullOutDistance * ui().scale().x &&
           !RewardVideoManager::getInstance().getIconIsLock(*touchedIcon_);
}

void ListView::onListDropBegan(const Touch& touch) {
    setDropNode(touchedIcon_.get());
    onDropBegin(touch, {.picture = touchedIcon_->find("icon_bg") ? touchedIcon_->getFileName() : ""});
}

void ListView::onListDropEnded(const Touch& touch) {
    if (Node* copy = getDropingView()) copy->setVisible(false);
    onDropEnd(touch);
}

void ListView::tableCellTouched(int index) {
    if (!icons_[index] || icons_[index]->isUsedUp()) return;
    ListIconView& icon = *icons_[index];
    RewardVideoManager& videos = RewardVideoManager::getInstance();
    if (videos.getIconIsLock(icon)) return videos.onClickIconLock(icon);

    CollectionManager::getInstance().openCollect();
    icon.onClick(liftedAt_);
    sound().playClickToolDouDou();
    // Every remaining icon is told, so the mark leaves the old one as the new one gets it.
    for (const auto& each : icons_) {
        if (each) each->onClickEffect(each.get() == &icon);
    }
}

}  // namespace tansyfold
