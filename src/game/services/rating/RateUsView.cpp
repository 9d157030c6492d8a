/*
 * Loads the button at the bottom right, gives it a picture in the player's language and passes a
 * tap on to the host.
 */
#include "game/services/rating/RateUsView.h"

#include "engine/nodes/Sprite.h"
#include "game/services/SDKManager.h"
#include "game/shell/language/LanguageManager.h"

namespace tansyfold {

void RateUsView::onRun() {
    loadUI("rateus/rateus_heng.csb", {ALIGNTYPE::kBottomRight, SCALETYPE::kFitHeight, kServiceDesignSize});
    Sprite& button = ui<Sprite>("common");
    const LANGUAGE_TYPE language = LanguageManager::getInstance().getCurrentLanguage();
    // In a language other than these two the button keeps the picture from its layout.
    if (language == LANGUAGE_TYPE::kChinese) button.setPicture("rateus/pingjia_zhongwen.png");
    if (language == LANGUAGE_TYPE::kEnglish) button.setPicture("rateus/pingjia_yingwen.png");
    addButton(button, [] { SDKManager::getInstance().onCommon(); });
}

}  // namespace tansyfold
