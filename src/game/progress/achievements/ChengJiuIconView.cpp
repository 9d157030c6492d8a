/*
 * Fills one achievement row for the number that getIconNum() gives. The count of finished tiers
 * decides the stars, the medal and the tier described. Once all tiers are done, the progress bar
 * is hidden and the text moves to a new height.
 */
#include "game/progress/achievements/ChengJiuIconView.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressBar.h"
#include "engine/nodes/Sprite.h"
#include "game/progress/achievements/ChengJiuManager.h"
#include "game/progress/state/Records.h"
#include "game/shell/language/LanguageManager.h"
#include "game/ui/ParManager.h"

namespace tansyfold {
namespace {

constexpr Size kRowSize{586, 160};

/// In the order of the achievements.
constexpr const char* kDeedPictures[] = {
    "deeds/cooking.png",     "deeds/planting.png",   "deeds/raising.png",    "deeds/chef_level.png",
    "deeds/better_plot.png", "deeds/better_pen.png", "deeds/decorating.png", "deeds/spending.png"};

}  // namespace

void ChengJiuIconView::addIcon() {
    setAnchor(kCentre);
    setSize(kRowSize);
    loadUI("qx_csb/ui_chengjiu_icon.csb", kAsAuthored).setPosition(kRowSize.centre());

    const ChengJiuManager& achievements = ChengJiuManager::getInstance();
    const CHENGJIU_TYPE achievement = achievements.getChengJiu(static_cast<Achievement>(getIconNum()));
    const int done = achievement.tiersDone();
    // Achievements count from 1 and the array from 0, so number 1 takes cooking.png. The number
    // must lie between 1 and 8.
    ui<Sprite>("deed").setPicture(kDeedPictures[getIconNum() - 1]);
    // With two tiers done, the stars tagged 1 and 2 show.
    for (Node* star : ui("xing").children()) star->setVisible(star->tag() <= done);

    Sprite& medal = ui<Sprite>("jiangbei/icon");
    medal.setVisible(done > 0);
    if (done > 0) medal.setPicture("QX/UI/chengjiu/jiangpai_" + std::to_string(done) + ".png");

    const bool allDone = done == CHENGJIU_TYPE::kTierCount;
    // The count done is also the index of the first unfinished tier: one done gives tiers[1], the
    // second. With all done that index would lie past the end, so the last tier is used.
    const CHENGJIU_TYPE::Tier& tier = allDone ? achievement.tiers.back() : achievement.tiers[done];
    ui<Label>("info").setText(LanguageManager::getInstance().getInfo(tier.name));
    ui<ProgressBar>("jindu/bar").setPercent(percentOf(tier.num, tier.max));
    ui("jindu").setVisible(!allDone);
    if (allDone) ui("info").setY(-16.5f);

    const bool isNew = achievements.isChengJiuNew(achievement.id);
    ui("new").setVisible(isNew);
    if (isNew) ParManager::addNodeParticle("QX/UI/chengjiu/xing.plist", ui("jiangbei"));
}

}  // namespace tansyfold
