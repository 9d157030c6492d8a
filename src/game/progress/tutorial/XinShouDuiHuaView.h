#pragma once

#include "game/ui/BaseView.h"

namespace tansyfold {

/// The chef slides in and says something; a tap on the bubble sends both away. No screen of the game builds
/// it.
class XinShouDuiHuaView : public BaseView {
public:
    /// Shows the text of `key`, or the greeting when `key` is empty.
    void addDuiHua(const std::string& key);

    bool onTouchBegan(const Touch& touch) override;

private:
    void onRun() override;
    void addAction();
    void leave();
};

}  // namespace tansyfold
