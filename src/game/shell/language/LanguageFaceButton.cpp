/*
 * Shows the face whose tag is the current language's number, and turns a press and release on one
 * face into onTapped().
 */
#include "game/shell/language/LanguageFaceButton.h"

#include "game/shell/SoundManager.h"
#include "game/shell/language/LanguageManager.h"
#include "game/ui/Showing.h"

namespace tansyfold {

void LanguageFaceButton::addAction(Node& faces) {
    faces_ = faces;
    showOnlyTag(faces, static_cast<int>(LanguageManager::getInstance().getCurrentLanguage()));
}

bool LanguageFaceButton::onTouchBegan(const Touch& touch) {
    // Before addAction() there are no faces, so nothing is hit and the touch is not taken.
    setClickNode(faces_ ? firstHit(faces_->children(), touch.location) : nullptr);
    return getClickNode() != nullptr;
}

void LanguageFaceButton::onTouchEnded(const Touch& touch) {
    if (!getIsClickNode(getClickNode(), touch.location)) return;
    sound().playClickToolDouDou();
    onTapped();
}

}  // namespace tansyfold
