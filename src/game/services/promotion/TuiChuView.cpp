/*
 * Runs the exit dialog and fills its slots with random apps. onRun hides the slots, puts a spinner
 * in the place of each and waits for the list; addIcon then draws an app, waits for its icon,
 * swaps the spinner for the slot and goes on to the next place. As the places follow one another,
 * a late icon delays those after it.
 */
#include "game/services/promotion/TuiChuView.h"

#include "engine/core/Log.h"
#include "game/services/SDKManager.h"
#include "game/services/Spinner.h"
#include "game/services/promotion/AppView.h"

namespace tansyfold {
namespace {

constexpr int kMostApps = 3;
constexpr float kPollSeconds = 0.1f;

AppList& exitApps() {
    return AppManager::getInstance().tuiChuApps;
}

}  // namespace

void TuiChuView::onRun() {
    addGrayLayer();
    loadUI("apps/tuichu_heng.csb", kServiceFitted);

    Node& spinners = ui().add<Node>();
    spinners.setName("loading_node");
    // Takes over the position and scale of the slots' parent before the spinners are added,
    // because toLocal below depends on both.
    spinners.setPosition(ui("gengduo").position());
    spinners.setScale(ui("gengduo").scale().x);
    for (Node* slot : ui("gengduo").children()) {
        slot->setVisible(false);
        // The shared tag is how addIcon later finds the spinner that belongs to a slot.
        addSpinner(spinners, spinners.toLocal(slot->worldPosition())).setTag(slot->tag());
        const Callback openApp = [slot] { exitApps().open(slot->name()); };
        // The slot and its child button do the same, so a tap on either opens the app.
        addButton(*slot, openApp);
        addButton(slot->child("wan"), openApp);
    }
    addButton(ui("close"), [this] { slideOutToTheRight(*this); });
    addButton(ui("tuichu"), [] { SDKManager::getInstance().onExit(); });
    addButton(ui("more_apps"), &AppView::openOnRoot);

    logDebug(std::string("http tuichu_app name : ") + (exitApps().loaded() ? "!!!" : "") +
             "DataManager::getInstance()->getISAPPQUEST");
    whenReady(
        *this, kPollSeconds, [] { return exitApps().loaded(); },
        [this] {
            logDebug("http tuichu_app name AppManager::getInstance()->getIsTuiChu()");
            deck_.fill(exitApps());
            addIcon(0);
        });
    slideInFromTheLeft(*this);
}

void TuiChuView::onEnter() {
    setTouchPriority(kExitDialogPriority);
    setName(kTuiChuViewName);
    SDKManager::getInstance().hideBanner();
}

void TuiChuView::addIcon(int place) {
    if (place >= kMostApps || place >= ui("gengduo").childCount()) return;
    const std::optional<int> index = deck_.getSuiJiShu();
    if (!index) return;
    // Holds a reference into the list, so the entry must stay in place until the icon arrives.
    whenIconIsThere(*this, kPollSeconds, exitApps(), *index, [this, place, &app = exitApps().apps()[*index]] {
        Node& slot = ui("gengduo").childAt(place);
        slot.setVisible(true);
        nameSlot(slot, app);
        addIconTo(slot, app);
        if (Node* spinner = ui("loading_node").findByTag(slot.tag())) spinner->remove();
        addIcon(place + 1);
    });
}

}  // namespace tansyfold
