#pragma once

#include "engine/Singleton.h"
#include "game/shell/Layout.h"

namespace tansyfold {

/// The scenes of the game.
enum class CURRENTSCENE {
    kNone = 0,
    kLogo = 1,
    kHome = 2,
    kEmpty = 3,
    kRestaurant = 4,
    kWarehouse = 5,
    kRanch = 6,
    kFarm = 7,
    kButterPotato = 8,
    kPotatoSalad = 9,
    kCurryChicken = 10,
    kFriedShrimp = 11,
    kSalmon = 12,
    kHamburger = 13,
    kSteak = 14,
    kFruitJuice = 15,
};

constexpr bool isRecipe(CURRENTSCENE scene) {
    return scene >= CURRENTSCENE::kButterPotato && scene <= CURRENTSCENE::kFruitJuice;
}

/// Switches the scene that `MainLayer` shows, and knows how layouts relate to the window.
class ScreenManager : public Singleton<ScreenManager> {
public:
    /// Behind the loading cover the new view is built after 1.3 s and can be touched after 3 s.
    void changeScene(CURRENTSCENE scene, bool withLoading = true);
    /// Builds the current scene's view, and suits the music, the HUD and the ads to it.
    void loadingCallBack();

    /// The scale at which a layout fills the window, and at which it fits into it. The small scale is the
    /// game's unit for hands, particles, dragged copies and touch tolerances.
    static float getScreenBigScale(Size design = kDesignSize);
    static float getScreenSmallScale(Size design = kDesignSize);
    static float getScreenFullScaleX(float width) { return stage().windowSize().width / width; }
    static float getScreenFullScaleY(float height) { return stage().windowSize().height / height; }
    /// The node's scale times those of all its ancestors.
    static float getScreenNodeScaleX(const Node& node);
    static float getScreenNodeScaleY(const Node& node);
    /// Whether all ancestors are visible; the node's own flag does not count.
    static bool getScreenNodeVisible(const Node& node);

    /// Changes as soon as a switch is asked for.
    CURRENTSCENE currentScene = CURRENTSCENE::kNone;
    /// Whether the scene that was left still runs under the loading cover: from the switch until its views
    /// are removed. Every view there is then one of the old scene.
    bool isLeaving() const { return leaving_; }

private:
    void switchBehindCover();
    void clearOldScene();
    void greetScene();

    bool leaving_ = false;
};

inline CURRENTSCENE currentScene() {
    return ScreenManager::getInstance().currentScene;
}

}  // namespace tansyfold
