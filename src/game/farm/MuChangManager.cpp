#include "game/farm/MuChangManager.h"

#include "game/progress/state/LocalManager.h"

namespace tansyfold {

void MuChangManager::initMuChang() {
    addPlots({
        // The two upgrade prices, the chef level needed, the price of unlocking.
        {400, 800, 0, 0},
        {400, 800, 0, 300},
        {700, 1000, 2, 500},
        {1000, 1500, 3, 800},
        {700, 1000, 2, 0},
        {1000, 1500, 3, 600},
    });
}

void MuChangManager::save() const {
    LocalManager::getInstance().writeLocal_MuChang();
}

}  // namespace tansyfold
