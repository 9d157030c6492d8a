/*
 * Builds, for a requested section, a list that ties each store key to closures over the live
 * manager state. `savedValues` picks the managers; `single` wraps a getter and setter, `field` a
 * record's member, and `table` puts the prefix and the record's id before each suffix. No saved
 * value moves until the caller runs the closures. Those from `field` refer straight into a
 * manager's records, so a list must be used before that table is resized.
 */
#include "game/progress/state/SavedState.h"

#include "game/farm/MuChangManager.h"
#include "game/farm/NongChangManager.h"
#include "game/progress/achievements/ChengJiuManager.h"
#include "game/progress/coins/CunQianGuanManager.h"
#include "game/progress/coins/JinBiManager.h"
#include "game/progress/days/DayManager.h"
#include "game/progress/decorations/ZhuangXiuManager.h"
#include "game/progress/food/CaiLiaoManager.h"
#include "game/progress/food/CaiManager.h"
#include "game/progress/keepsakes/CollectionManager.h"
#include "game/progress/keepsakes/DailyManager.h"
#include "game/progress/keepsakes/TrophyManager.h"
#include "game/progress/level/DengJiManager.h"
#include "game/progress/state/DataManager.h"
#include "game/progress/tasks/RenWuManager.h"
#include "game/progress/tutorial/XinShouManager.h"
#include "game/shell/SoundManager.h"
#include "game/shell/language/LanguageManager.h"

namespace tansyfold {
namespace {

using Values = std::vector<SavedValue>;

/// A value that a manager keeps behind a getter and a setter.
template <class Manager, class T>
SavedValue single(std::string key, T (Manager::*get)() const, void (Manager::*set)(T), T whenAbsent) {
    // The closures keep this reference to the singleton, so they are good for as long as it lives.
    Manager& manager = Manager::getInstance();
    return {std::move(key), static_cast<int>(whenAbsent),
            [&manager, get] { return static_cast<int>((manager.*get)()); },
            [&manager, set](int stored) { (manager.*set)(static_cast<T>(stored)); }};
}

/// An int or a flag of a record.
template <class T>
SavedValue field(std::string suffix, T& value, T whenAbsent = {}) {
    // The cast makes a flag of any stored number: 7 reads as true and is written back as 1. With
    // no default given, a missing key means 0 or false.
    return {std::move(suffix), whenAbsent, [&value] { return static_cast<int>(value); },
            [&value](int stored) { value = static_cast<T>(stored); }};
}

/// A flag that some records have from the start, whatever the store says.
SavedValue flagSetIf(bool always, std::string suffix, bool& flag) {
    SavedValue value = field(std::move(suffix), flag);
    // Only the setter is replaced, so the flag becomes true when the section is read, not when the
    // record is created. For plot 1 with no stored key, the setter receives 0 and still opens the
    // plot.
    if (always) value.set = [&flag](int) { flag = true; };
    return value;
}

/// The fields of every record, each under the key prefix + id + suffix.
template <class Table, class FieldsOf>
Values table(const std::string& prefix, Table&& records, FieldsOf fieldsOf) {
    Values values;
    for (auto& record : records) {
        for (SavedValue& value : fieldsOf(record)) {
            // Until here the key is just the suffix; "cailiao", id 3 and "_num" become
            // "cailiao3_num". The id's number is thus part of the save format, and renumbering an
            // enum would tie old keys to other records.
            value.key = prefix + std::to_string(static_cast<int>(record.id)) + value.key;
            values.push_back(std::move(value));
        }
    }
    return values;
}

Values operator+(Values first, const Values& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Values plots(const std::string& prefix, PlotTable& plots, const std::string& kind) {
    return table(prefix, plots.plots(), [&kind](Plot& plot) {
        // `kind` gives two suffixes: on the farm, plot 2 keeps its kind under "nongchang2_zhongzi"
        // and its start time under "nongchang2_zhongzi_time". Capturing it by reference is enough,
        // because `table` calls the lambda before it returns.
        return Values{flagSetIf(plot.id == 1, "_open", plot.open),
                      field("_open_effect", plot.openEffect),
                      field("_dengji", plot.level, 1),
                      field(kind, plot.kind),
                      field(kind + "_time", plot.startTime),
                      field("_shijian", plot.eventCount)};
    });
}

SavedValue style(std::string key, CangTing group) {
    // The closures hold the group, not a reference to a field, because a style that was never set
    // has no map entry to refer to. The getter then answers 1, the same as the default here.
    return {std::move(key), 1, [group] { return DataManager::getInstance().getCangTing(group); },
            [group](int stored) { DataManager::getInstance().setCangTing(group, stored); }};
}

/// Just enough for one batch of each of the first two dishes, but for the salad's potatoes: fetching those
/// is the tutorial's reason to visit the farm.
int firstStockOf(Ingredient ingredient) {
    using enum Ingredient;
    if (ingredient == kPotato) return 20;
    return ingredient == kCucumber || ingredient == kCarrot || ingredient == kEgg ? 10 : 0;
}

}  // namespace

std::vector<SavedValue> savedValues(SavedSection section) {
    switch (section) {
    case SavedSection::kLanguage:
        return {single("language", &LanguageManager::getCurrentLanguage, &LanguageManager::setCurrentLanguage,
                       LANGUAGE_TYPE::kAskTheHost)};
    case SavedSection::kSound:
        return {single("sound_flag", &SoundManager::getSoundFlag, &SoundManager::setSoundFlag, true)};
    case SavedSection::kAchievements:
        return table("chengjiu", ChengJiuManager::getInstance().chengJiuList, [](CHENGJIU_TYPE& record) {
            // The binding refers to the record's own tiers, so the setters change the manager's
            // state. It also fixes their number at three: a different count would not compile.
            auto& [first, second, third] = record.tiers;
            return Values{field("_num1", first.num), field("_num2", second.num), field("_num3", third.num)};
        });
    case SavedSection::kTasks:
        // Only progress is stored. The target and reward come from the table in the code, so a
        // change to them also applies to existing saves.
        return table("renwu", RenWuManager::getInstance().renWuList, [](RENWU_TYPE& task) {
            return Values{field("_num", task.num), field("_shuaxin", task.shuaXin),
                          field("_lingqu", task.lingQu)};
        });
    case SavedSection::kDecorations:
        return table("zhuangxiu", ZhuangXiuManager::getInstance().zhuangXiuList,
                     [](ZHUANGXIU_PRO& item) { return Values{field("_open", item.open)}; }) +
               Values{
                   style("zhuangxiu_men", CangTing::kMen),      style("zhuangxiu_penzai", CangTing::kPenZai),
                   style("zhuangxiu_qiang", CangTing::kQiang),  style("zhuangxiu_diban", CangTing::kDiBan),
                   style("zhuangxiu_ditan", CangTing::kDiTan),  style("zhuangxiu_chuang", CangTing::kChuang),
                   style("zhuangxiu_zhuoyi", CangTing::kZhuoYi)};
    case SavedSection::kDishes:
        return table("cai", CaiManager::getInstance().caiList, [](CAI_PRO& dish) {
            // The comparison follows the enum's order: dishes numbered up to `kPotatoSalad` have
            // the "_open_effect" flag set on every read, while "_open" still comes from the store.
            return Values{field("_num", dish.num), field("_open", dish.open),
                          flagSetIf(dish.id <= Dish::kPotatoSalad, "_open_effect", dish.openEffect),
                          field("_zhizuo", dish.zhiZuo)};
        });
    case SavedSection::kChefLevel:
        return {single("dengji", &DengJiManager::getDengJi, &DengJiManager::setDengJi, 0),
                single("liaoli", &DengJiManager::getLiaoLiShu, &DengJiManager::setLiaoLiShu, 0)};
    case SavedSection::kPiggyBank:
        return {single("cunqianguan", &CunQianGuanManager::getCunQianGuanQian,
                       &CunQianGuanManager::setCunQianGuanQian, 100)};
    case SavedSection::kIngredients:
        return table("cailiao", CaiLiaoManager::getInstance().caiLiaoList, [](CAILIAO_PRO& ingredient) {
            // The first stock applies only while the key is missing. A stored 0 stays 0, so
            // ingredients that were used up do not come back at the next start.
            return Values{field("_num", ingredient.num, firstStockOf(ingredient.id))};
        });
    case SavedSection::kFarm:
        return plots("nongchang", NongChangManager::getInstance(), "_zhongzi");
    case SavedSection::kRanch:
        return plots("muchang", MuChangManager::getInstance(), "_dongwu");
    case SavedSection::kCoins:
        return {single("jinbi", &JinBiManager::getJinBi, &JinBiManager::setJinBi, 1000)};
    case SavedSection::kDay:
        return {single("day", &DayManager::getDay, &DayManager::setDay, 0)};
    case SavedSection::kTutorial:
        // Lessons are stored as numbers, so changing an enumerator's value would move players with
        // a save to another lesson.
        return {single("xinshou", &XinShouManager::getXinShouIndex, &XinShouManager::setXinShouIndex,
                       Lesson::kNotStarted)};
    case SavedSection::kShortGuides:
        return {single("zhongzhi_xinshou", &XinShouManager::getZhongZhiXinShouIndex,
                       &XinShouManager::setZhongZhiXinShouIndex, CareLesson::kNotStarted),
                single("caidan_xinshou", &XinShouManager::getCaiDanXinShouIndex,
                       &XinShouManager::setCaiDanXinShouIndex, MenuLesson::kNotStarted),
                single("muchang_xinshou", &XinShouManager::getMuChangXinShouIndex,
                       &XinShouManager::setMuChangXinShouIndex, RanchLesson::kNotStarted)};
    case SavedSection::kCollection:
        return table("collection", CollectionManager::getInstance().collectList,
                     [](COLLECT_TYPE& card) { return Values{field("_open", card.open)}; });
    case SavedSection::kDailyRewards:
        return Values{single("dailyTime", &DailyManager::getDailyTime, &DailyManager::setDailyTime, 0)} +
               table("daily", DailyManager::getInstance().dailyList,
                     [](DAILY_TYPE& reward) { return Values{field("_open", reward.open)}; });
    case SavedSection::kTrophies:
        return table("trophy", TrophyManager::getInstance().trophyList, [](TROPHY_TYPE& trophy) {
            return Values{field("_x", trophy.x), field("_y", trophy.y), field("_open", trophy.open)};
        });
    }
    // Reached only by a value that is no enumerator; `LocalManager` then has nothing to read or
    // write.
    return {};
}

}  // namespace tansyfold
