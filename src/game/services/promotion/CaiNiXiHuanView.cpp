/*
 * Shows a random handful of hot apps over a grey layer. onRun hides the slots and waits for the
 * list, then fills the deck and starts addIcon, which draws an app for one slot, waits for its
 * icon and calls itself for the next. One spinner moves along to the slot being filled.
 */
#include "game/services/promotion/CaiNiXiHuanView.h"

#include "game/services/SDKManager.h"
#include "game/services/Spinner.h"
#include "game/services/promotion/AppView.h"

namespace tansyfold {
namespace {

constexpr const char* kSlots = "bg/kuang_root";

AppList& hotApps() {
    return AppManager::getInstance().huoBaoApps;
}

}  // namespace

void CaiNiXiHuanView::onRun() {
    addGrayLayer();
    loadUI("apps/app_zhanshi_heng.csb", kServiceFitted);
    addWanderingSpinner(ui(), ui(kSlots).childAt(0));
    for (Node* slot : ui(kSlots).children()) {
        slot->setVisible(false);
        // The name is read at the moment of the tap, because the slot gets its app's name only
        // later, in addIcon.
        addButton(*slot, [slot] { hotApps().open(slot->name()); });
    }
    addButton(ui("bg/btn_more"), &AppView::openOnRoot);
    addButton(ui("bg/btn_close"), [this] { slideOutToTheRight(*this); });

    whenReady(
        *this, 0.1f, [] { return hotApps().loaded(); },
        [this] {
            deck_.fill(hotApps());
            addIcon(0);
        });
    slideInFromTheLeft(*this);
}

void CaiNiXiHuanView::onEnter() {
    setName(kCaiViewName);
    SDKManager::getInstance().hideBanner();
}

void CaiNiXiHuanView::addIcon(int place) {
    if (place >= ui(kSlots).childCount()) return;
    const std::optional<int> index = deck_.getSuiJiShu();
    // With fewer apps than slots the deck runs out first, and the slots left over stay hidden.
    if (!index) return;

    Node& slot = ui(kSlots).childAt(place);
    const APP_TYPE& app = hotApps().apps()[*index];
    slot.setVisible(true);
    nameSlot(slot, app);
    moveSpinnerOnto(ui(kSpinnerName), slot);
    whenIconIsThere(*this, 0.01f, hotApps(), *index, [this, &slot, &app, place] {
        ui(kSpinnerName).setVisible(false);
        addIconTo(slot, app);
        addIcon(place + 1);
    });
}

bool CaiNiXiHuanView::onTouchBegan(const Touch& touch) {
    BaseView::onTouchBegan(touch);
    // Claims the touch whether or not a button took it.
    return true;
}

}  // namespace tansyfold
