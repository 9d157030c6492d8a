#pragma once

#include "game/ui/BaseView.h"

namespace tansyfold {

/// The two pages that a parent sees before the first game: consent to the privacy policy, then a permission.
class YinSiView : public BaseView {
public:
    bool onTouchBegan(const Touch& touch) override;

protected:
    void onRun() override;

private:
    /// These buttons act as soon as they are touched.
    void addInstantButton(std::string_view path, Callback act);
    void agree();
    void setAllowed(bool allowed);
    void leave();

    bool canTouch_ = false;
};

}  // namespace tansyfold
