#pragma once

#include <optional>

#include "engine/nodes/Sprite.h"
#include "game/services/promotion/AppManager.h"
#include "game/ui/BaseView.h"

/// What the views that show promoted apps have in common. A slot is a frame with room for one app's icon.
namespace tansyfold {

/// By these names the full-window views find each other.
inline constexpr const char* kAppViewName = "app_view";
inline constexpr const char* kTuiChuViewName = "tuichu_view";
inline constexpr const char* kCaiViewName = "cai_view";

/// More bytes than any label can show; setting a longer text would only cost time.
inline constexpr std::size_t kLongestAppLabel = 120;

/// Runs `then` now if `ready` holds, and otherwise as soon as `owner`, looking every `interval`, finds it
/// does.
void whenReady(Node& owner, float interval, std::function<bool()> ready, Callback then);
/// The same for an app's icon, which is asked for meanwhile.
void whenIconIsThere(Node& owner, float interval, AppList& list, int index, Callback then);

/// Names the slot after the app, and writes that name on the slot's label if it has one.
void nameSlot(Node& slot, const APP_TYPE& app);
/// Puts the app's icon behind the slot's frame. Null when the icon has no pixels.
Sprite* addIconTo(Node& slot, const APP_TYPE& app);
/// The longest start of `text`, of no more than `bytes`, that ends with a whole UTF-8 character.
std::string cutText(const std::string& text, std::size_t bytes);

/// Adds a faint spinner to `parent`, and moves it onto the slot that is waiting.
Node& addWanderingSpinner(Node& parent, const Node& slot);
void moveSpinnerOnto(Node& spinner, const Node& slot);

void slideInFromTheLeft(Node& view);
/// The view takes no more touches, slides out to the right and is removed.
void slideOutToTheRight(BaseView& view);
/// For a view that is leaving: asks for the banner again unless another of the three is still open.
void showBannerIfLast(Node& leaving);

/// Deals the indexes of a list in random order, each once.
class AppDeck {
public:
    void fill(const AppList& list);
    std::optional<int> getSuiJiShu();

private:
    std::vector<int> indexes_;
};

}  // namespace tansyfold
