#pragma once

#include "engine/actions/Actions.h"
#include "game/shell/SoundManager.h"

namespace tansyfold {

/// The sounds of an egg that is knocked twice and then breaks, each so many seconds into its clip.
inline Action eggCrackSounds(float firstKnock, float secondKnock, float breaks) {
    const Action knock = call([] { sound().playEffect("QX/CF/zhaxia/jidan_qiao.mp3"); });
    return wait(firstKnock) >> knock >> wait(secondKnock - firstKnock) >> knock >>
           wait(breaks - secondKnock) >> call([] { sound().playEffect("QX/CF/zhaxia/jidanpo.mp3"); });
}

}  // namespace tansyfold
