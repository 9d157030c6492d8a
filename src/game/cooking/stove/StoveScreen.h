#pragma once

#include "game/cooking/StepScreen.h"
#include "game/cooking/gestures/Carry.h"
#include "game/cooking/stove/HeatButtons.h"

namespace tansyfold {

inline constexpr char kSwitchSound[] = "QX/CF/tudoushalan/kaiguan.mp3";
inline constexpr char kBurningSound[] = "QX/CF/huangyoutudou/kaoxiang.mp3";
inline constexpr char kSizzlingSound[] = "QX/CF/zhaxia/zha.mp3";
inline constexpr char kPouringSound[] = "daoshui.mp3";
inline constexpr char kSprinklingSound[] = "daotang.mp3";
/// Food goes into a pan or comes out of it.
inline constexpr char kPlopSound[] = "QX/CF/tudoushalan/lao.mp3";

/// A cooking screen with a stove: its switch, its heat panel and gauges, and the trays beside it.
class StoveScreen : public StepScreen {
protected:
    /// The steam rises in front of the clips that stand in for the pan.
    static constexpr int kSteamZ = 2;

    /// Something that is carried to the pan, where a hand points meanwhile.
    struct Addition {
        std::string item;
        std::string pan = "chaoguo";
        Carry carry;
        Hint hint = Hint::kHandAbove;
        /// The food in a bowl, as a pattern from the item.
        std::string empties;
        Next next;
    };

    /// The game in which the thermometer must be kept between `low` and `high` until the bar is full.
    struct HeatGame {
        /// How far the thermometer rises in a tick for each level of heat.
        float gain = 0.002f;
        float low = 0.29f;
        float high = 0.67f;
        std::function<void(float progress)> onProgress;
        Next halfway;
        /// Ends the game when the thermometer reaches its top. Without it, a pan that is too hot only waits.
        std::function<void()> onOverheat;
        Next next;
    };

    /// Waits for a tap on the stove's switch, or on the lit stove.
    void awaitSwitch(const std::string& node, Next next, const std::string& sound = kSwitchSound);
    void awaitAddition(Addition addition);
    /// Waits until the heat panel has been turned up or down to `level`.
    void awaitHeat(int level, Next next) { arm<HeatButtons>(heatLevel_, level, std::move(next)); }

    /// Brings in the heat panel and both gauges, and takes them away when the game ends either way.
    void playHeatGame(HeatGame game);
    /// Raises the thermometer from nothing, as the player watches.
    void warmUp(float height, float seconds, Next next = {});
    /// Replaces the clip `name` by `change`, and that after a second by the loop `after`; both get `newName`.
    void changeClip(std::string_view name, const std::string& change, std::string after, std::string newName);

    /// One tray leaves to the right, and then the other comes from there. It takes two seconds.
    void swapTrays(std::string_view leaving, std::string_view coming, Next next);

private:
    /// One tick of the heat game.
    void addJinDu();
    void cook();
    void endHeatGame();

    int heatLevel_ = HeatButtons::kOff;
    HeatGame game_;
};

}  // namespace tansyfold
