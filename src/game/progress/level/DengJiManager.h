#pragma once

#include "engine/Singleton.h"

namespace tansyfold {

/// The chef's level, which rises with the customers served and unlocks the rest of the game.
class DengJiManager : public Singleton<DengJiManager> {
public:
    static constexpr int kTopLevel = 6;

    int getDengJi() const { return dengJi_; }
    void setDengJi(int level) { dengJi_ = level; }
    /// The customers served since the last level-up.
    int getLiaoLiShu() const { return liaoLiShu_; }
    void setLiaoLiShu(int served) { liaoLiShu_ = served; }
    /// True from a level-up until the player confirms its panel. The restaurant and the HUD wait meanwhile.
    bool getIsShengJi() const { return isShengJi_; }
    void setIsShengJi(bool pending) { isShengJi_ = pending; }

    /// The way to the next level, in percent.
    float getShengJiJinDu() const;
    /// Counts a served customer, raises the level when that is due, and saves.
    void addLiaoLi();

private:
    void addShengJi();

    int dengJi_ = 0;
    int liaoLiShu_ = 0;
    bool isShengJi_ = false;
};

}  // namespace tansyfold
