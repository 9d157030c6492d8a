#pragma once

#include <functional>

#include "engine/nodes/Sprite.h"

namespace tansyfold {

/// A group of picture buttons. A touch that began on any of them chooses the one that it ends on.
class Menu : public Node {
public:
    Menu() { setTouchEnabled(true); }

    /// The button starts at the menu's origin. Where buttons overlap, the one added first is hit.
    Sprite& addItem(const std::string& picture, std::function<void(Sprite&)> onChosen);

    bool onTouchBegan(const Touch& touch) override { return itemAt(touch.location) != nullptr; }
    void onTouchEnded(const Touch& touch) override;

private:
    struct Item {
        Handle<Sprite> sprite;
        std::function<void(Sprite&)> onChosen;
    };

    const Item* itemAt(Vec2 point) const;

    std::vector<Item> items_;
};

}  // namespace tansyfold
