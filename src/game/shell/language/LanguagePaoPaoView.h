#pragma once

#include "game/ui/BaseView.h"

namespace tansyfold {

/// The bubble on the home screen that names the current language and opens the picker.
class LanguagePaoPaoView : public BaseView {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onRun() override;

private:
    void addAction();
};

}  // namespace tansyfold
