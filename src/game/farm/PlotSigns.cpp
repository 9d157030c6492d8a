/*
 * Redraws the signs over a plot from its current record. A lock sign finds that record through its
 * tag and can write back, because the celebration is saved as given. An upgrade sign only reads
 * the plot it is handed.
 */
#include "game/farm/PlotSigns.h"

#include <algorithm>
#include <map>

#include "engine/nodes/Label.h"
#include "game/progress/level/DengJiManager.h"
#include "game/shell/language/LanguageManager.h"
#include "game/ui/ParManager.h"

namespace tansyfold {
namespace {

std::string rankPicture(int level) {
    // Only levels 2 to 5 have a rank picture, and only in Chinese: level 3 gives
    // shangsuopai_sanji.png, while level 6 falls back to the English one.
    static const std::map<int, std::string> kStems{{2, "erji"}, {3, "sanji"}, {4, "siji"}, {5, "wuji"}};
    const auto stem = kStems.find(level);
    if (stem == kStems.end() || !LanguageManager::getInstance().isChinese()) return "ying/mc/shangsuopai.png";
    return "QX/MC/shangsuopai_" + stem->second + ".png";
}

}  // namespace

std::string levelInName(const Plot& plot) {
    // Clamped to the known range, so a level of 0 is named as 1.
    return std::to_string(std::clamp(plot.level, 1, Plot::kTopLevel));
}

void dressLockSign(Sprite& sign, PlotTable& plots) {
    const Plot& plot = plots.get(sign.tag());
    const bool withinReach = DengJiManager::getInstance().getDengJi() >= plot.requiredLevel;
    sign.setVisible(!plot.open);
    if (!plot.open && !withinReach) sign.setPicture(rankPicture(plot.requiredLevel));
    if (!plot.open && withinReach && plot.unlockPrice > 0) {
        sign.setPicture("QX/MC/shangsuopai_" + std::to_string(plot.unlockPrice) + "jin.png");
    }

    const bool comesWithRank = plot.unlockPrice == 0 && plot.requiredLevel > 0;
    // An already open plot celebrates only if it cost nothing and needed a level. Marking it as
    // announced keeps the next redraw quiet.
    if (!plot.openEffect && (plot.open ? comesWithRank : withinReach)) {
        plots.markAnnounced(plot.id);
        ParManager::addWanChengXiaoParticle(sign, true);
    }
}

void dressUpgradeSign(Sprite& sign, const Plot& plot) {
    sign.setVisible(plot.open);
    if (const std::optional<int> price = plot.upgradePrice()) {
        sign.child<Label>("dengji").setNumber(plot.level);
        sign.child<Label>("jinbi").setNumber(*price);
        return;
    }
    sign.setPicture(
        LanguageManager::getInstance().pick("QX/MC/shengjitubiao1.png", "ying/mc/shengjitubiao1.png"));
    for (Node* label : sign.children()) label->setVisible(false);
}

}  // namespace tansyfold
