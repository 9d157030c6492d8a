#pragma once

#include <array>
#include <optional>

#include "engine/Singleton.h"
#include "game/services/promotion/AppList.h"

namespace tansyfold {

/// Holds the three lists of promoted apps for the run, and fetches their icons one at a time.
class AppManager : public Singleton<AppManager> {
public:
    using Badges = std::array<int, 6>;

    AppManager();

    void addTuiChuAppHttp() { tuiChuApps.request(); }
    void addXinAppHttp() { xinApps.request(); }
    void addHuoBaoAppHttp() { huoBaoApps.request(); }

    /// Whether the list panel marks the app at this index as new.
    bool hasXinBadge(int index) const;
    bool hasHuoBaoBadge(int index) const;
    /// Sorts the badges, and gives the place of one that lies next to or on its neighbour.
    static std::optional<int> getNotGoodIndex(Badges& badges);

    /// True until the list panel has been closed once.
    bool getisFirst() const { return isFirst_; }
    void setisFirst(bool first) { isFirst_ = first; }

    /// For the exit dialog; the new apps; the hot ones.
    AppList tuiChuApps;
    AppList xinApps;
    AppList huoBaoApps;

private:
    void drawHuoBaoBadges();
    void startIconPrefetchOnceAllAreLoaded();
    void iconPrefetchTick();

    int xinBadgeRow_;
    Badges bottomNew_{1, 6, 10, 20, 30, 40};
    bool isFirst_ = true;
};

/// Counts one download of the app on the maker's server.
void addTongJi(int appId);

}  // namespace tansyfold
