#pragma once

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "game/progress/tutorial/XinShouManager.h"
#include "player/Player.h"

/// What the game is showing, in a form that a test can compare.
namespace tansyfold {

inline std::string textOf(const Player& player, std::string_view path) {
    return player.node(path).as<Label>()->text();
}

inline std::string pictureOf(Node& sprite) {
    return sprite.as<Sprite>()->pictureFile();
}

inline std::string pictureOf(const Player& player, std::string_view path) {
    return pictureOf(player.node(path));
}

inline Lesson lesson() {
    return XinShouManager::getInstance().getXinShouIndex();
}

}  // namespace tansyfold
