#pragma once

#include "engine/Singleton.h"
#include "game/farm/PlotTable.h"

namespace tansyfold {

/// The ranch's six pens: four on land, then two ponds.
class MuChangManager : public Singleton<MuChangManager>, public PlotTable {
public:
    /// The first pond is never bought: it comes with chef level 2.
    static constexpr int kFirstPond = 5;

    MuChangManager() { initMuChang(); }

    MUCHANG_PRO getMuChang(int id) const { return get(id); }
    int getMuChangTime(int id) const { return growthTime(id); }
    int getMuChangYongTime(int id) const { return get(id).elapsed(); }

    void changeMuChangOpen(int id) { unlock(id); }
    void changeMuChangOpenEffect(int id) { markAnnounced(id); }
    void changeMuChangDengJi(int id) { upgrade(id); }
    void changeMuChangDongWu(int id, MUCHANG_TYPE animal, int time) {
        fill(id, static_cast<int>(animal), time);
    }
    void changeMuChangDongWuTime(int id, int seconds) { hasten(id, seconds); }
    void changeMuChangShiJian(int id) { countEvent(id); }
    void changeMuChangShouHuo(int id) { markReady(id); }

    static Ingredient getDongWuCaiLiao(MUCHANG_TYPE animal) { return produceOf(animal).yield; }

private:
    void initMuChang();
    void save() const override;
};

}  // namespace tansyfold
