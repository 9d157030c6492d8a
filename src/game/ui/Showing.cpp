/*
 * Decides what a node shows: a sprite's picture by language, or its children by tag.
 */
#include "game/ui/Showing.h"

#include "engine/nodes/Sprite.h"
#include "game/shell/language/LanguageManager.h"

namespace tansyfold {

void showInEnglish(Node& sprite, const std::string& picture) {
    // A node that is no sprite gives null and stays unchanged.
    Sprite* shown = sprite.as<Sprite>();
    if (shown && !LanguageManager::getInstance().isChinese()) shown->setPicture(picture);
}

void showOnlyTag(const Node& parent, int tag) {
    for (Node* child : parent.children()) child->setVisible(child->tag() == tag);
}

}  // namespace tansyfold
