/*
 * Adds the planting lesson to the shared stall: after half a second the first seed is ringed, and
 * until the tutorial is finished no other item, nor the close button, responds.
 */
#include "game/farm/shops/NongChangZhongView.h"

#include "engine/actions/Actions.h"
#include "game/farm/TutorialGate.h"
#include "game/shell/SoundManager.h"

namespace tansyfold {

void NongChangZhongView::onRun() {
    PickerView::onRun();
    run(wait(0.5f) >> call([this] { addXinShou(); }));
}

void NongChangZhongView::addXinShou() {
    XinShouManager& tutorial = XinShouManager::getInstance();
    if (!tutorial.isAt(Lesson::kSeedPanelOpening)) return;
    tutorial.setXinShouIndex(Lesson::kTapSeed);
    tutorial.addStep(&ui("cai").childAt(0));
}

bool NongChangZhongView::onTouchBegan(const Touch& touch) {
    if (XinShouManager::getInstance().isFinished()) return PickerView::onTouchBegan(touch);

    Node& potato = ui("cai").childAt(0);
    // Passing the lesson moves the tutorial on, so a second tap no longer matches kTapSeed and
    // clears the click node.
    setClickNode(passesLesson(Lesson::kTapSeed, Lesson::kConfirmSeed, potato, touch.location) ? &potato
                                                                                              : nullptr);
    return true;
}

void NongChangZhongView::onTouchEnded(const Touch& touch) {
    if (getClickNode()) sound().playClickToolDouDou();
    PickerView::onTouchEnded(touch);
}

}  // namespace tansyfold
