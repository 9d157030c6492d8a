/*
 * Shows one of three places and changes to its scene on confirmation. The opener calls `addMuBiao`
 * once the panel is loaded, as it switches nodes of the scene file. During the tutorial the panel
 * accepts just one touch, the go button at the right step.
 */
#include "game/restaurant/warehouse/CangKuQianWangView.h"

#include "engine/actions/Actions.h"
#include "game/progress/tutorial/XinShouManager.h"
#include "game/ui/Showing.h"

namespace tansyfold {
namespace {

/// A place that the panel can offer, and the captioned picture of it.
struct Place {
    // Compared with the destination to decide which picture is visible.
    CURRENTSCENE scene;
    const char* node;
    const char* englishPicture;
};

constexpr Place kPlaces[] = {
    {CURRENTSCENE::kWarehouse, "kuang/cangku", "ying/wenzi_1.png"},
    {CURRENTSCENE::kFarm, "kuang/nongchang", "ying/wenzi_2.png"},
    {CURRENTSCENE::kRanch, "kuang/muchang", "ying/wenzi_3.png"},
};

constexpr const char* kGo = "kuang/queding";
constexpr const char* kStay = "kuang/quxiao";

}  // namespace

void CangKuQianWangView::onRun() {
    loadPanel("qx_csb/ui_qianwang.csb");
    showInEnglish(ui(kGo), "ying/shi.png");
    showInEnglish(ui(kStay), "ying/fou.png");
    for (const Place& place : kPlaces) showInEnglish(ui(place.node), place.englishPicture);

    addTapButton(ui(kGo), [this] {
        close();
        ScreenManager::getInstance().changeScene(destination_);
    });
    addCloseButton(kStay);
    // Until this moves the lesson to `kConfirmGoToFarm`, the go button does not respond in an
    // unfinished tutorial.
    run(wait(0.5f) >> call([this] { addXinShou(); }));
}

void CangKuQianWangView::addMuBiao(CURRENTSCENE destination) {
    destination_ = destination;
    for (const Place& place : kPlaces) ui(place.node).setVisible(place.scene == destination);
}

void CangKuQianWangView::addXinShou() {
    XinShouManager& tutorial = XinShouManager::getInstance();
    if (!tutorial.isAt(Lesson::kGoToPanelOpening)) return;
    tutorial.setXinShouIndex(Lesson::kConfirmGoToFarm);
    tutorial.addStep(&ui(kGo));
}

bool CangKuQianWangView::onTouchBegan(const Touch& touch) {
    // The base class chooses the touched button first; the code below then keeps that choice or
    // drops it.
    SUIView::onTouchBegan(touch);
    XinShouManager& tutorial = XinShouManager::getInstance();
    if (tutorial.isAt(Lesson::kConfirmGoToFarm) && getClickNode() == &ui(kGo)) {
        tutorial.setXinShouIndex(Lesson::kEnteringFarm);
    } else if (!tutorial.isFinished()) {
        // Drops the stay button as well, so the player cannot back out of the lesson.
        setClickNode(nullptr);
    }
    return true;
}

}  // namespace tansyfold
