#pragma once

#include "game/shell/language/Language.h"
#include "game/ui/SUIView.h"

namespace tansyfold {

/// The language picker: one button for each language, under its own name.
class LanguageView : public SUIView {
protected:
    void onRun() override;

private:
    static void choose(LANGUAGE_TYPE language);
};

}  // namespace tansyfold
