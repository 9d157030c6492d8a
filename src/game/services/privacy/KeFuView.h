#pragma once

#include "game/ui/SUIView.h"

namespace tansyfold {

/// The customer-service panel, where a parent can change the permission given at the first launch.
class KeFuView : public SUIView {
protected:
    void onRun() override;

private:
    void showChoice();
};

/// The home screen's button that opens it.
class KeFuBtnView : public BaseView {
protected:
    void onRun() override;
};

}  // namespace tansyfold
