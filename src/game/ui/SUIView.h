#pragma once

#include "engine/Singleton.h"
#include "game/ui/BaseView.h"
#include "game/ui/TouchPriority.h"

namespace tansyfold {

/// Counts the pop-ups opened since the last scene switch, so that each newer one is asked for touches first.
class SUIManager : public Singleton<SUIManager> {
public:
    int getSUIView_index() const { return index_; }
    void setSUIView_index(int index) { index_ = index; }
    int takeNextPriority() { return kFirstPopUpPriority - index_++; }

private:
    int index_ = 0;
};

/// The base of pop-up panels: it serves its buttons, and lets no touch through to what lies below.
class SUIView : public BaseView {
public:
    bool onTouchBegan(const Touch& touch) override {
        BaseView::onTouchBegan(touch);
        return true;
    }

protected:
    void onEnter() override { setTouchPriority(SUIManager::getInstance().takeNextPriority()); }

    /// Dims the screen and loads the scene file above that, as the UI node.
    void loadPanel(const std::string& file, const Layout& layout = kFitted) {
        addGrayLayer();
        loadUI(file, layout);
    }
    /// Makes the UI node's child of that name a button that closes the panel.
    void addCloseButton(std::string_view name = "close") {
        addTapButton(ui(name), [this] { close(); });
    }
};

}  // namespace tansyfold
