#pragma once

#include "game/progress/decorations/CangTing.h"
#include "game/ui/SUIView.h"

namespace tansyfold {

/// The decoration panel: a tab for each group, whose three styles are bought with one tap and used with the
/// next.
class ZhuangXiuView : public SUIView {
private:
    void onRun() override;
    /// Shows a group's styles, with the frame on the first.
    void addIcon(CangTing group);
    void addXuanZhong(int style);
    /// Puts a style of the group shown into the restaurant.
    void addZhuangXiu(int style);
    void tapStyle(Node& slot);

    CangTing group_ = CangTing::kMen;
};

}  // namespace tansyfold
