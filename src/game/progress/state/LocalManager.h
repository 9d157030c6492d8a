#pragma once

#include "engine/Singleton.h"
#include "game/progress/state/SavedState.h"

namespace tansyfold {

/// Carries the managers' state to and from the store: all of it is read once at start, and whoever changes a
/// manager writes that manager's section straight away.
class LocalManager : public Singleton<LocalManager> {
public:
    void readLocal();
    /// Each is one step of `readLocal`.
    void readLocal_Language() { read(SavedSection::kLanguage); }
    void readLocal_Sound() { read(SavedSection::kSound); }
    void readLocal_ChengJiu() { read(SavedSection::kAchievements); }
    void readLocal_RenWu() { read(SavedSection::kTasks); }
    void readLocal_ZhuangXiu() { read(SavedSection::kDecorations); }
    void readLocal_Cai() { read(SavedSection::kDishes); }
    void readLocal_ShengJi() { read(SavedSection::kChefLevel); }
    void readLocal_CunQianGuan() { read(SavedSection::kPiggyBank); }
    void readLocal_CaiLiao() { read(SavedSection::kIngredients); }
    void readLocal_NongChang() { read(SavedSection::kFarm); }
    void readLocal_MuChang() { read(SavedSection::kRanch); }
    void readLocal_JinBi() { read(SavedSection::kCoins); }
    void readLocal_Day() { read(SavedSection::kDay); }
    void readLocal_XinShou();

    void writeLocal_Language() { write(SavedSection::kLanguage); }
    void writeLocal_Sound() { write(SavedSection::kSound); }
    void writeLocal_ChengJiu() { write(SavedSection::kAchievements); }
    void writeLocal_RenWu() { write(SavedSection::kTasks); }
    void writeLocal_ZhuangXiu() { write(SavedSection::kDecorations); }
    void writeLocal_Cai() { write(SavedSection::kDishes); }
    void writeLocal_ShengJi() { write(SavedSection::kChefLevel); }
    void writeLocal_CunQianGuan() { write(SavedSection::kPiggyBank); }
    void writeLocal_CaiLiao() { write(SavedSection::kIngredients); }
    void writeLocal_NongChang() { write(SavedSection::kFarm); }
    void writeLocal_MuChang() { write(SavedSection::kRanch); }
    void writeLocal_JinBi() { write(SavedSection::kCoins); }
    void writeLocal_Day() { write(SavedSection::kDay); }
    void writeLocal_XinShou() { write(SavedSection::kTutorial); }
    void writeLocal_XinShou2() { write(SavedSection::kShortGuides); }

    /// The keepsakes are on no screen of the game, so `readLocal` leaves them out.
    void readLocal_Collect() { read(SavedSection::kCollection); }
    void readLocal_Daily() { read(SavedSection::kDailyRewards); }
    void readLocal_Trophy() { read(SavedSection::kTrophies); }
    void writeLocal_Collect() { write(SavedSection::kCollection); }
    void writeLocal_Daily() { write(SavedSection::kDailyRewards); }
    void writeLocal_Trophy() { write(SavedSection::kTrophies); }

private:
    static void read(SavedSection section);
    static void write(SavedSection section);
};

}  // namespace tansyfold
