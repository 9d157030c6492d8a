#include "game/farm/NongChangManager.h"

#include "game/progress/state/LocalManager.h"

namespace tansyfold {

void NongChangManager::initNongChang() {
    addPlots({
        // The two upgrade prices, the chef level needed, the price of unlocking.
        {400, 800, 0, 0},
        {400, 800, 0, 300},
        {700, 1000, 2, 500},
        {800, 1200, 3, 600},
        {800, 1200, 4, 600},
        {1000, 1500, 5, 800},
    });
}

void NongChangManager::save() const {
    LocalManager::getInstance().writeLocal_NongChang();
}

}  // namespace tansyfold
