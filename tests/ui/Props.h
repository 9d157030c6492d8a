#pragma once

#include "engine/nodes/Sprite.h"
#include "game/shell/MainLayer.h"
#include "player/Player.h"

namespace tansyfold {

/// A launched game in the scene that shows nothing, for views that a test puts there itself.
class BlankStage : public Player {
public:
    explicit BlankStage(Size window = kPlainWindow, HostScript script = {})
        : Player(afterTutorial({}, window), std::move(script)) {
        ScreenManager::getInstance().changeScene(CURRENTSCENE::kEmpty, false);
        frame();
        journal().events.clear();
    }

    template <class T, class... Args>
    T& put(Args&&... args) {
        return MainLayer::getInstance().add<T>(std::forward<Args>(args)...);
    }
};

/// Adds a picture 60 units square.
inline Sprite& addProp(Node& parent, std::string name, Vec2 position, int tag = Node::kNoTag) {
    auto& prop = parent.add<Sprite>("ui/coin.png");
    prop.setName(std::move(name));
    prop.setPosition(position);
    prop.setTag(tag);
    return prop;
}

/// For places that come out of arithmetic on floats.
inline bool near(Vec2 a, Vec2 b, float slack = 0.5f) {
    return (a - b).length() <= slack;
}

}  // namespace tansyfold
