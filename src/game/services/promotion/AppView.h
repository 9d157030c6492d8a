#pragma once

#include "engine/widgets/ScrollView.h"
#include "game/services/promotion/AppSlots.h"

namespace tansyfold {

/// The full-window page of the maker's other apps: the new ones, and below them layers of six hot ones.
/// Its slots fill one after another as the lists and icons arrive.
class AppView : public BaseView {
public:
    /// Opens one above every layer, where it outlasts a scene switch.
    static void openOnRoot() { stage().root().add<AppView>(); }
    void closeView();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onRun() override;
    void onEnter() override;
    void onExit() override;

private:
    bool getHttp();
    void makeRoomForHotApps();
    void addXin(int index);
    void addGengDuoCeng(int layer);
    void addGengDuoIcon(int layer, int place);
    void addIcon(Node& slot, AppList& list, int index, bool badged, const Callback& next);
    void openAppAt(Vec2 point);

    Handle<ScrollView> scroll_;
    bool needLayout_ = true;
    bool canScroll_ = false;
    int gengDuoCengCount_ = 0;
};

}  // namespace tansyfold
