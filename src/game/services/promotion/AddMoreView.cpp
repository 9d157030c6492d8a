/*
 * Fills a row of icon slots one after another, then sets them wobbling. `onRun` gives each slot a
 * spinner and waits for both lists; `addIcon` then waits for one icon, shows it and calls itself
 * for the next place. `play_anim` only reveals the row and does not depend on how far the filling
 * has come. A tap finds its app through the name of the slot.
 */
#include "game/services/promotion/AddMoreView.h"

#include <algorithm>

#include "engine/draw/Picture.h"
#include "engine/nodes/Label.h"
#include "game/services/Spinner.h"
#include "game/shell/ReaderManager.h"

namespace tansyfold {
namespace {

constexpr int kSlotCount = 3;
constexpr float kPollSeconds = 0.1f;
constexpr float kTouchDiameter = 150;

AppManager& apps() {
    return AppManager::getInstance();
}

}  // namespace

void AddMoreView::onRun() {
    loadUI("apps/add_more_anim_node.csb", kAsAuthored);
    setVisible(false);
    for (Node* slot : ui("root").children()) {
        setLabel(*slot, "");
        addSpinner(*slot, slot->size().centre());
    }
    // A list counts as loaded even when all its apps are installed, so it can still be empty here.
    whenReady(
        *this, kPollSeconds, [] { return apps().xinApps.loaded() && apps().huoBaoApps.loaded(); },
        [this] {
            deck_.fill(apps().huoBaoApps);
            addIcon(0);
        });
}

void AddMoreView::play_anim() {
    setVisible(true);
    if (Scene* scene = ui().as<Scene>()) scene->play(false, "", ReaderManager::kTimelineTag);
}

void AddMoreView::addIcon(int place) {
    if (place == kSlotCount) return startWobbling();
    const bool isNew = place == 0;
    AppList& list = isNew ? apps().xinApps : apps().huoBaoApps;
    // When every new app is installed already, the first slot keeps its pinwheel.
    if (isNew && list.size() == 0) return addIcon(place + 1);

    const std::optional<int> index = isNew ? stage().random().below(list.size()) : deck_.getSuiJiShu();
    // Without an index the chain ends: the slots that are left keep their pinwheels, and the
    // wobbling does not start.
    if (!index) return;
    // `app` may be held by reference across the wait because a loaded list no longer moves its
    // entries.
    whenIconIsThere(*this, kPollSeconds, list, *index, [this, place, &app = list.apps()[*index]] {
        showApp(ui("root").childAt(place), app);
        addIcon(place + 1);
    });
}

void AddMoreView::showApp(Node& slot, const APP_TYPE& app) {
    if (Sprite* icon = addIconTo(slot, app)) {
        // Draws the icon a touch smaller than its pixels: a width of 149 gives 149 / 150. The
        // added one also keeps a size of zero from dividing by zero.
        const Size pixels = app.icon->size();
        icon->setScale({pixels.width / (pixels.width + 1), pixels.height / (pixels.height + 1)});
    }
    slot.removeChild(kSpinnerName);
    setLabel(slot, labelFor(app.app_name));
    nameSlot(slot, app);
}

std::string AddMoreView::labelFor(const std::string& appName) {
    constexpr std::size_t kLongest = 36;
    if (appName.size() <= kLongest) return appName;
    const std::size_t dashes = std::ranges::count(appName, '-');
    // The limit depends on the dashes: a name of 40 bytes is cut at 36 without any, at 35 with two
    // and at 38 with five.
    return cutText(appName, dashes == 0 ? kLongest : 33 + dashes);
}

void AddMoreView::setLabel(const Node& slot, const std::string& text) {
    // Slot and label are paired by equal tags. A slot without a label is passed over, as the cast
    // of a null pointer gives null.
    if (auto* label = dynamic_cast<Label*>(ui("name_root").findByTag(slot.tag()))) {
        label->setText(cutText(text, kLongestAppLabel));
    }
}

void AddMoreView::startWobbling() {
    const std::vector<Node*> slots = ui("root").children();
    const Action wobble = rotateTo(10, 0.15f) >> rotateTo(-10, 0.2f) >> rotateTo(0, 0.15f);
    float delay = 0;
    // One swing takes 0.5 seconds. With three slots they start at 0, 1 and 2 seconds and each
    // repeats every 3.5, so no two swing at once.
    for (Node* slot : slots)
        slot->run(wait(delay++) >> forever(wobble >> wait(static_cast<float>(slots.size()))));
}

bool AddMoreView::onTouchBegan(const Touch& touch) {
    const std::vector<Node*> slots = ui("root").children();
    const auto hit = std::ranges::find_if(slots, [&touch](const Node* slot) {
        return getIsClickNodeCircle(slot, touch.location, kTouchDiameter);
    });
    // A miss clears the click node, so that an earlier slot cannot be opened by this touch.
    setClickNode(hit == slots.end() ? nullptr : *hit);
    return getClickNode() != nullptr;
}

void AddMoreView::onTouchEnded(const Touch&) {
    const Node* slot = getClickNode();
    // The hot list is asked first and wins if both lists have the name. A name in neither opens
    // nothing.
    if (slot && !apps().huoBaoApps.open(slot->name())) apps().xinApps.open(slot->name());
}

}  // namespace tansyfold
