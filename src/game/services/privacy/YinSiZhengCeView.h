#pragma once

#include "game/services/SDKManager.h"
#include "game/shell/language/LanguageFaceButton.h"

namespace tansyfold {

/// The home screen's button that asks the host for its privacy policy page.
class YinSiZhengCeView : public LanguageFaceButton {
protected:
    void onRun() override {
        loadUI("yinsizhengce/yinsizhengce_hengping.csb",
               {ALIGNTYPE::kTopRight, SCALETYPE::kFitHeight, kServiceDesignSize});
        addAction(ui("yinsizhengce"));
    }
    void onTapped() override { SDKManager::getInstance().onYinSiZhengCe(); }
};

}  // namespace tansyfold
