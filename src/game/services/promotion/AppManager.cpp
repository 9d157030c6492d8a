/*
 * Starts the fetching of icons once three app lists are loaded, and draws which places in two of
 * them carry a badge. Each list calls back after a good reply, so whichever comes last starts the
 * prefetch. A ticker node on the stage's root then drives `iconPrefetchTick`, which works through
 * the lists in a fixed order.
 */
#include "game/services/promotion/AppManager.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/ports/Http.h"
#include "game/progress/state/DataManager.h"

namespace tansyfold {
namespace {

/// One row is drawn for the run: the places in the new row that get a badge.
constexpr std::array<std::array<int, 4>, 6> kXinBadgeRows{
    {{1, 4, 6, 11}, {2, 5, 8, 12}, {3, 6, 8, 11}, {1, 3, 5, 10}, {2, 4, 10, 12}, {3, 5, 7, 10}}};
/// From this many hot apps on, their six badges are kept apart.
constexpr int kRoomToSpreadBadges = 15;
constexpr const char* kPrefetchNode = "http_request_node";

}  // namespace

AppManager::AppManager()
    : tuiChuApps(
          "tuichu", 1, [this] { startIconPrefetchOnceAllAreLoaded(); }, true),
      xinApps("xin", 2, [this] { startIconPrefetchOnceAllAreLoaded(); }),
      huoBaoApps("huobao", 5,
                 [this] {
                     // The badges depend on the size of the list, so they are drawn here and not
                     // in the constructor.
                     drawHuoBaoBadges();
                     startIconPrefetchOnceAllAreLoaded();
                 }),
      xinBadgeRow_(stage().random().below(kXinBadgeRows.size())) {}

bool AppManager::hasXinBadge(int index) const {
    return std::ranges::count(kXinBadgeRows[xinBadgeRow_], index) > 0;
}

bool AppManager::hasHuoBaoBadge(int index) const {
    return std::ranges::count(bottomNew_, index) > 0;
}

void AppManager::drawHuoBaoBadges() {
    Random& random = stage().random();
    const int count = huoBaoApps.size();
    bottomNew_[0] = random.below(6);
    // Only the first badge is drawn from 0 to 5 whatever the count. With no apps the other five
    // keep their initial values.
    for (std::size_t i = 1; count > 0 && i < bottomNew_.size(); ++i) bottomNew_[i] = random.below(count);
    if (count < kRoomToSpreadBadges) return;
    // Six places that are two apart span 11, so with 15 or more apps a good draw exists and the
    // loop can end. Each turn redraws just one badge.
    while (const std::optional<int> crowded = getNotGoodIndex(bottomNew_)) {
        bottomNew_[*crowded] = random.below(count);
        logDebug("AppList : while (true)");
    }
}

std::optional<int> AppManager::getNotGoodIndex(Badges& badges) {
    std::ranges::sort(badges);
    for (int i = 0; i < std::ssize(badges); ++i)
        logDebug(fmt::format("AppList : Bottom_New[{}] = {}", i, badges[i]));
    for (int i = 0; i + 1 < std::ssize(badges); ++i) {
        // A gap of 0 gives the first of the pair, a gap of 1 the second: 0, 2, 5, 5, 9, 12 gives
        // place 2, and 0, 2, 5, 6, 9, 12 gives place 3. The place counts in the sorted array,
        // which is why the caller's own array is sorted.
        if (const int gap = badges[i + 1] - badges[i]; gap <= 1) return i + gap;
    }
    return std::nullopt;
}

void AppManager::startIconPrefetchOnceAllAreLoaded() {
    if (!tuiChuApps.loaded() || !xinApps.loaded() || !huoBaoApps.loaded()) return;
    DataManager::getInstance().setISAPPQUEST(true);
    // The name on the root keeps a second ticker from being added.
    if (stage().root().find(kPrefetchNode)) return;
    Node& ticker = stage().root().add<Node>();
    ticker.setName(kPrefetchNode);
    ticker.run(forever(wait(0.02f) >> call([this] { iconPrefetchTick(); })));
}

void AppManager::iconPrefetchTick() {
    for (AppList* list : {&tuiChuApps, &xinApps, &huoBaoApps}) {
        // True while an icon of this list is missing or on its way, so a later list waits for the
        // earlier ones. Most ticks only wait, and one that follows a failed fetch asks again.
        if (list->requestLastMissingIcon()) return;
    }
}

void addTongJi(int appId) {
    // The reply is not used; the request itself does the counting.
    stage().http().get(fmt::format("/port/api/appDown?app_id={}", appId), [](const HttpResponse&) {});
}

}  // namespace tansyfold
