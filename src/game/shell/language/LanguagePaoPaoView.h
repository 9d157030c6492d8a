#pragma once

#include "game/shell/language/LanguageFaceButton.h"

namespace tansyfold {

/// The bubble on the home screen that names the current language and opens the picker.
class LanguagePaoPaoView : public LanguageFaceButton {
protected:
    void onRun() override;
    void onTapped() override;
};

}  // namespace tansyfold
