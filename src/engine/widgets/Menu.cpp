/*
 * Adds buttons as child sprites and pairs each with a callback. `itemAt` serves both the start and
 * the end of a touch, so lifting the finger off all buttons chooses nothing.
 */
#include "engine/widgets/Menu.h"

namespace tansyfold {

Sprite& Menu::addItem(const std::string& picture, std::function<void(Sprite&)> onChosen) {
    Sprite& sprite = add<Sprite>(picture);
    items_.push_back({sprite, std::move(onChosen)});
    return sprite;
}

void Menu::onTouchEnded(const Touch& touch) {
    const Item* lifted = itemAt(touch.location);
    if (!lifted) return;
    const Item chosen = *lifted;  // its callback may add items
    chosen.onChosen(*chosen.sprite);
}

const Menu::Item* Menu::itemAt(Vec2 point) const {
    for (const Item& item : items_) {
        const Sprite* sprite = item.sprite.get();
        // Handles that give null and buttons that are hidden, themselves or by an ancestor, are
        // passed over.
        if (sprite && sprite->visible() && sprite->ancestorsVisible() &&
            sprite->box().contains(toLocal(point))) {
            return &item;
        }
    }
    return nullptr;
}

}  // namespace tansyfold
