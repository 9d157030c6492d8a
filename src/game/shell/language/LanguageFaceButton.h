#pragma once

#include "game/ui/BaseView.h"

namespace tansyfold {

/// A button with one face for each language, tagged with its number. It acts when the finger lifts on it.
class LanguageFaceButton : public BaseView {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    /// Of the children of `faces`, shows the one for the current language.
    void addAction(Node& faces);
    virtual void onTapped() = 0;

private:
    Handle<Node> faces_;
};

}  // namespace tansyfold
