/*
 * Builds a list item from child sprites and finds them again by name: "icon" or "icon_bg" for the
 * part that sets the item's size, "list_yes" for the mark of the last tap.
 */
#include "game/ui/lists/ListIconView.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "game/services/ads/RewardVideoManager.h"

namespace tansyfold {

void ListIconView::addBgFile(const std::string& file) {
    auto& background = add<Sprite>(file);
    background.setName("icon_bg");
    setAnchor(kCentre);
    setSize(background.size());
    background.setPosition(size().centre());
}

void ListIconView::addFile(const std::string& file, float scale) {
    constexpr float kRoomAround = 1.28f;
    fileName_ = file;
    auto& picture = add<Sprite>(file);
    // Only the first part sizes the item; a later picture stays unnamed and is centred in the size
    // already set. A picture 100 wide at scale 0.5 makes the item 100 * 1.28 * 0.5 = 64 wide.
    if (!find("icon") && !find("icon_bg")) {
        picture.setName("icon");
        setAnchor(kCentre);
        setSize(picture.size() * (kRoomAround * scale));
    }
    picture.setScale(scale);
    picture.setPosition(size().centre());
    RewardVideoManager::getInstance().addIconLock(*this);
}

void ListIconView::addMoreNode(std::unique_ptr<Node> first, std::unique_ptr<Node> second, Size size) {
    setAnchor(kCentre);
    setSize(size);
    first->setName("icon1");
    second->setName("icon2");
    addChild(std::move(first)).setPosition(size.at({0.25f, 0.5f}));
    addChild(std::move(second)).setPosition(size.at({0.75f, 0.5f}));
}

void ListIconView::setIconContentSize(Size size) {
    setSize(size);
    for (Node* part : children()) part->setPosition(size.centre());
}

void ListIconView::onClickEffect(bool selected) {
    // Removing the old mark first keeps repeated taps from stacking marks.
    removeChild("list_yes");
    if (!selected || isClickFlag_ == ClickMark::kNone) return;

    const bool turning = isClickFlag_ == ClickMark::kTurning;
    auto& mark = addChild(makeNode<Sprite>(turning ? "list_yes_1.png" : "list_yes_2.png"), -1);
    mark.setName("list_yes");
    mark.setAnchor({0.5f, turning ? 0.5f : 0});
    mark.setPosition(size().at(mark.anchor()));
    // The instant step from 360 to 0 is invisible and lets the next round turn onwards from 0.
    if (turning) mark.run(forever(rotateTo(180, 2) >> rotateTo(360, 2) >> rotateTo(0, 0)));
}

bool ListIconView::isUsedUp() const {
    const Node* picture = find("icon");
    return picture && picture->opacity() == 0;
}

}  // namespace tansyfold
