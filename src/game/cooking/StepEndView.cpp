/*
 * Plays the closing sound once and starts two particle effects at half the window's width and
 * height zero.
 */
#include "game/cooking/StepEndView.h"

#include "engine/Stage.h"
#include "game/shell/SoundManager.h"
#include "game/ui/ParManager.h"

namespace tansyfold {

void StepEndView::onRun() {
    sound().playEffect("guankajieshu.mp3");
    for (const char* file : {"particle/jieshu/particle_cg1.plist", "particle/jieshu/particle_cg2.plist"}) {
        ParManager::addParticle(file, stage().windowSize().at({0.5f, 0}));
    }
}

}  // namespace tansyfold
