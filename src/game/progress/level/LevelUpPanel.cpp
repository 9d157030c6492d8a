/*
 * Loads a level-up panel, cheers, and ties its button to the end of the level-up.
 */
#include "game/progress/level/LevelUpPanel.h"

#include "game/progress/level/Celebration.h"
#include "game/progress/level/DengJiManager.h"
#include "game/shell/ScreenManager.h"
#include "game/ui/Showing.h"

namespace tansyfold {

void LevelUpPanel::loadCelebration(const std::string& file, const Layout& layout) {
    loadPanel(file, layout);
    showInEnglish(ui("queding"), "ying/jixi.png");
    addTapButton(ui("queding"), [] {
        // The flag is cleared before the scene changes, so the restaurant opens without a level-up
        // still pending.
        DengJiManager::getInstance().setIsShengJi(false);
        ScreenManager::getInstance().changeScene(CURRENTSCENE::kRestaurant);
    });
    celebrate();
}

}  // namespace tansyfold
