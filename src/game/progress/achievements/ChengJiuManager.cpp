/*
 * Builds the achievement records from a constant table of targets and moves them forward as
 * amounts come in. The active tier is not stored but derived from the counts each time, so the two
 * cannot disagree. Finishing a tier lists the achievement's id until the list is cleared.
 */
#include "game/progress/achievements/ChengJiuManager.h"

namespace tansyfold {
namespace {

struct Targets {
    Achievement id;
    std::array<int, CHENGJIU_TYPE::kTierCount> ofTier;
};

constexpr Targets kTargets[] = {
    {Achievement::kDishesCooked, {10, 30, 60}},   {Achievement::kCropsPlanted, {10, 30, 60}},
    {Achievement::kAnimalsPlaced, {5, 20, 40}},   {Achievement::kChefLevels, {1, 2, 3}},
    {Achievement::kPlotsImproved, {1, 9, 7}},     {Achievement::kPensImproved, {1, 9, 6}},
    {Achievement::kDecorationsBought, {3, 9, 2}}, {Achievement::kCoinsSpent, {3000, 5000, 15000}},
};

}  // namespace

int CHENGJIU_TYPE::tiersDone() const {
    // With targets 10, 30, 60 and counts 10, 4, 0, the second tier is the first one short, giving
    // 1. With none short the result is 3, past the last index.
    const auto counting = std::ranges::find_if(tiers, [](const Tier& tier) { return tier.num < tier.max; });
    return static_cast<int>(counting - tiers.begin());
}

ChengJiuManager::ChengJiuManager() {
    int textNumber = 0;
    for (const Targets& targets : kTargets) {
        CHENGJIU_TYPE& achievement = chengJiuList.emplace_back(CHENGJIU_TYPE{.id = targets.id});
        for (int tier = 0; tier < CHENGJIU_TYPE::kTierCount; ++tier) {
            // The numbering runs on across achievements: the second row gets chengjiu4 to
            // chengjiu6, so reordering the table changes which text each tier shows.
            achievement.tiers[tier] = {"chengjiu" + std::to_string(++textNumber), targets.ofTier[tier]};
        }
    }
}

CHENGJIU_TYPE ChengJiuManager::getChengJiu(Achievement id) const {
    const CHENGJIU_TYPE* achievement = findRecord(chengJiuList, id);
    return achievement ? *achievement : CHENGJIU_TYPE{};
}

void ChengJiuManager::changeChengJiu(Achievement id, int amount) {
    CHENGJIU_TYPE* achievement = findRecord(chengJiuList, id);
    // Without the second test, a finished achievement would index past its last tier below.
    if (!achievement || achievement->tiersDone() == CHENGJIU_TYPE::kTierCount) return;
    CHENGJIU_TYPE::Tier& tier = achievement->tiers[achievement->tiersDone()];
    tier.num = saturatingAdd(tier.num, amount);
    if (tier.num >= tier.max) newlyFinished_.push_back(id);
}

bool ChengJiuManager::isChengJiuNew(Achievement id) const {
    return std::ranges::find(newlyFinished_, id) != newlyFinished_.end();
}

}  // namespace tansyfold
