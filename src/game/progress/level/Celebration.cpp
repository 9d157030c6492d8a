/*
 * Plays the applause once and starts two confetti effects at the middle of the window's top edge.
 */
#include "game/progress/level/Celebration.h"

#include "game/shell/SoundManager.h"
#include "game/ui/ParManager.h"

namespace tansyfold {

void celebrate() {
    sound().playEffect("QX/guzhang.mp3");
    for (const char* confetti : {"QX/caidai_texture.plist", "QX/caidai2_texture.plist"}) {
        ParManager::addParticle(confetti, stage().windowSize().at({0.5f, 1}));
    }
}

}  // namespace tansyfold
