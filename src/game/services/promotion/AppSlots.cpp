/*
 * Fills the frames of the promotion views as their app lists and icons arrive, and handles the way
 * those views come and go. A view waits with whenReady for its list, picks an index, and waits
 * with whenIconIsThere before it adds the picture. The name that nameSlot gives a slot is more
 * than a caption: the views hand it back to AppList::open when the slot is tapped.
 */
#include "game/services/promotion/AppSlots.h"

#include <numeric>

#include "engine/draw/Picture.h"
#include "engine/nodes/Label.h"
#include "game/services/SDKManager.h"
#include "game/services/Spinner.h"
#include "game/shell/UiLayer.h"

namespace tansyfold {
namespace {

constexpr float kSlideSeconds = 0.5f;

}  // namespace

void whenReady(Node& owner, float interval, std::function<bool()> ready, Callback then) {
    if (ready()) return then();
    // A look that fails schedules another one. The lambda is not mutable, so its captures are
    // const and each round passes on copies of them.
    owner.run(wait(interval) >> call([&owner, interval, ready = std::move(ready), then = std::move(then)] {
                  whenReady(owner, interval, ready, then);
              }));
}

void whenIconIsThere(Node& owner, float interval, AppList& list, int index, Callback then) {
    const auto isThere = [&list, index] {
        list.requestIcon(index);
        return list.apps()[index].icon != nullptr;
    };
    whenReady(owner, interval, isThere, std::move(then));
}

void nameSlot(Node& slot, const APP_TYPE& app) {
    slot.setName(app.app_name);
    if (auto* label = dynamic_cast<Label*>(slot.find("name")))
        label->setText(cutText(app.app_name, kLongestAppLabel));
}

Sprite* addIconTo(Node& slot, const APP_TYPE& app) {
    if (app.icon->size() == Size{}) return nullptr;
    Sprite& icon = slot.addChild(makeNode<Sprite>(app.icon), -1);
    icon.setSize(slot.size());
    icon.setPosition(slot.size().centre());
    return &icon;
}

std::string cutText(const std::string& text, std::size_t bytes) {
    // Steps back while the first byte left out has the form 10xxxxxx. In 61 C3 A9 with 2 bytes
    // allowed, A9 would be left out, so the cut moves to 1.
    const auto continuesACharacter = [](char byte) { return (byte & 0xc0) == 0x80; };
    while (bytes > 0 && bytes < text.size() && continuesACharacter(text[bytes])) --bytes;
    return text.substr(0, bytes);
}

Node& addWanderingSpinner(Node& parent, const Node& slot) {
    Node& spinner = addSpinner(parent, {});
    spinner.setOpacity(155);
    moveSpinnerOnto(spinner, slot);
    return spinner;
}

void moveSpinnerOnto(Node& spinner, const Node& slot) {
    spinner.setVisible(true);
    // Goes through world space because the spinner and the slot may have different parents.
    spinner.setPosition(spinner.toParentSpace(slot.worldPosition()));
}

void slideInFromTheLeft(Node& view) {
    view.setPosition({-stage().windowSize().width, 0});
    view.run(moveTo({}, kSlideSeconds, Ease::kBackOut));
}

void slideOutToTheRight(BaseView& view) {
    view.clearEvent(true);
    view.run(moveTo({stage().windowSize().width, 0}, kSlideSeconds, Ease::kBackIn) >> removeSelf());
}

void showBannerIfLast(Node& leaving) {
    // Renamed first, so that the search below cannot take the leaving view for one that is still
    // open.
    leaving.setName("removed_" + leaving.name());
    for (const char* name : {kAppViewName, kTuiChuViewName, kCaiViewName}) {
        if (stage().root().find(name) || UiLayer::getInstance().find(name)) return;
    }
    SDKManager::getInstance().showBanner();
}

void AppDeck::fill(const AppList& list) {
    indexes_.resize(list.apps().size());
    std::iota(indexes_.begin(), indexes_.end(), 0);
}

std::optional<int> AppDeck::getSuiJiShu() {
    if (indexes_.empty()) return std::nullopt;
    const auto drawn = indexes_.begin() + stage().random().below(static_cast<int>(indexes_.size()));
    const int index = *drawn;
    // Taking the index out is what prevents repeats: {0, 1, 2} drawn at position 1 gives 1 and
    // leaves {0, 2}.
    indexes_.erase(drawn);
    return index;
}

}  // namespace tansyfold
