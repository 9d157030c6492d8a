/*
 * Shows a card for four seconds, then flies it and its glitter to the home button and removes the
 * view. onRun loads the panel and starts the timeline, and addCollectCard fills the loaded panel.
 * flyAway finds the glitter again by the name that addCollectCard gave it.
 */
#include "game/progress/keepsakes/CollectCardView.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/Particles.h"
#include "game/shell/SoundManager.h"
#include "game/shell/settings/ButtonLayer.h"

namespace tansyfold {
namespace {

constexpr float kFlightSeconds = 1;
constexpr const char* kFlightSound = "lizilingling.mp3";

}  // namespace

void CollectCardView::onRun() {
    addGrayLayer();
    loadUI("collect/collect.csb");
    sound().playEffect("hecai.mp3");
    ui("guang").run(forever(rotateBy(360, 2)));
    // The looping sound does not end by itself, so it is stopped after a wait as long as the
    // flight, just before the view goes.
    run(wait(4) >> call([this] { flyAway(); }) >> wait(kFlightSeconds) >>
        call([] { sound().stopLoopEffect(kFlightSound); }) >> removeSelf());
}

void CollectCardView::addCollectCard(int id) {
    Node& core = ui("core");
    core.removeChildren();
    core.add<Sprite>("collect/card_" + std::to_string(id) + ".png");
    // Both sizes are worked out once, from the scale at this call: a scale of 1 swings between 1.1
    // and 0.9.
    core.run(forever(scaleTo(core.scale() * 1.1f, 0.5f) >> scaleTo(core.scale() * 0.9f, 0.5f)));

    Particles& glitter = ui().add<Particles>("collect/gensui.plist");
    glitter.setName("particle");
    glitter.setPosition(core.position());
}

void CollectCardView::flyAway() {
    ui("guang").setVisible(false);
    sound().playLoopEffect(kFlightSound);

    const Vec2 home = ButtonLayer::getInstance().homeButtonPosition();
    const Action flight = together(moveTo(ui().toLocal(home), kFlightSeconds), scaleTo(0.1f, kFlightSeconds));
    Node& core = ui("core");
    // The endless pulse must stop first, or it would fight the flight over the scale.
    core.stopActions();
    core.run(forever(rotateBy(360, 0.5f)));
    core.run(flight);
    if (Node* glitter = ui().find("particle")) glitter->run(flight);
}

}  // namespace tansyfold
