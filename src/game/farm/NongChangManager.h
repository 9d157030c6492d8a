/*
 * Keeps one shared table of farm plots, filled on construction, and forwards crop-named calls to
 * the general PlotTable operations, with save() overridden to write the farm's own record.
 */
#pragma once

#include "engine/Singleton.h"
#include "game/farm/PlotTable.h"

namespace tansyfold {

/// The farm's six plots.
class NongChangManager : public Singleton<NongChangManager>, public PlotTable {
public:
    NongChangManager() { initNongChang(); }

    NONGCHANG_PRO getNongChang(int id) const { return get(id); }
    int getNongChangTime(int id) const { return growthTime(id); }
    int getNongChangYongTime(int id) const { return get(id).elapsed(); }

    void changeNongChangOpen(int id) { unlock(id); }
    void changeNongChangOpenEffect(int id) { markAnnounced(id); }
    void changeNongChangDengJi(int id) { upgrade(id); }
    // The time is the wall clock as plotClock() gives it, because elapsed() later subtracts it
    // from the present; a crop of kind 0 would read as an empty plot.
    void changeNongChangZhong(int id, NONGCHANG_TYPE crop, int time) {
        fill(id, static_cast<int>(crop), time);
    }
    void changeNongChangZhongTime(int id, int seconds) { hasten(id, seconds); }
    void changeNongChangShiJian(int id) { countEvent(id); }
    void changeNongChangShouHuo(int id) { markReady(id); }

    static Ingredient getZhongZiCaiLiao(NONGCHANG_TYPE crop) { return produceOf(crop).yield; }

private:
    void initNongChang();
    void save() const override;
};

}  // namespace tansyfold
