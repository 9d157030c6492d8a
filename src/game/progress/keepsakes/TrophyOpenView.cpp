/*
 * Presents the pending trophy with sound, particles and a turning glow, then removes itself after
 * four seconds. The id comes from TrophyManager, and showing it uses it up.
 */
#include "game/progress/keepsakes/TrophyOpenView.h"

#include "engine/actions/Actions.h"
#include "engine/particles/Particles.h"
#include "game/progress/keepsakes/TrophyManager.h"
#include "game/shell/SoundManager.h"

namespace tansyfold {

void TrophyOpenView::onRun() {
    addGrayLayer();
    loadUI("6_open.csb");
    ui("guang").setVisible(false);
    ui("guang").run(forever(rotateBy(360, 2)));
    // This must come before the reset below, because it reads the pending id to choose the trophy.
    onJiangBei();
    TrophyManager::getInstance().setNewOpenTrophy(0);
    sound().playEffect("hecai.mp3");
    run(wait(4) >> removeSelf());
}

void TrophyOpenView::onJiangBei() {
    const int won = TrophyManager::getInstance().getNewOpenTrophy();
    for (Node* trophy : ui().children("jiangbei")) trophy->setVisible(trophy->tag() == won);
    Node* trophy = ui().find("jiangbei", won);
    // Without a node for the id, the glow stays hidden too.
    if (!trophy) return;

    sound().playEffect("lingling.mp3");
    ui().add<Particles>("particle/wancheng/particle_xingxing.plist").setPosition(trophy->position());
    const auto growTo = [](float scale) { return scaleTo(scale, 0.5f, Ease::kBackOut); };
    trophy->setScale(0);
    // The trophy first grows from 0 to full size in half a second. Only then does the glow appear,
    // and the size swings between 1.2 and 0.8.
    trophy->run(growTo(1) >> call([this] { ui("guang").setVisible(true); }) >>
                forever(growTo(1.2f) >> growTo(0.8f)));
}

}  // namespace tansyfold
