#include "game/shell/language/LanguageView.h"

#include "game/shell/ScreenManager.h"
#include "game/shell/SoundManager.h"
#include "game/shell/hud/ZhuUiView.h"
#include "game/shell/language/LanguageManager.h"

namespace tansyfold {

void LanguageView::onRun() {
    addGrayLayer();
    loadUI("language/language.csb", kServiceFitted);
    addButton(ui("close"), [this] { remove(); });
    for (Node* button : ui().children("language")) {
        addButton(*button, [language = static_cast<LANGUAGE_TYPE>(button->tag())] { choose(language); });
    }
}

void LanguageView::choose(LANGUAGE_TYPE language) {
    sound().playClickToolDouDou();
    LanguageManager::getInstance().setCurrentLanguage(language);
    // Views pick their words when they are built, so the home screen is built anew.
    ScreenManager::getInstance().changeScene(CURRENTSCENE::kHome);
    ZhuUiView::get().changeLanguage();
}

}  // namespace tansyfold
