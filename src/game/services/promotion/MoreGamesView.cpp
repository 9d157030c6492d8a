/*
 * Sets up a button that opens the list of apps and changes its picture every 0.75 seconds.
 * addAction does the part that both views share and returns the button, to which MoreGamesView
 * adds the icons and an entrance from the left. It looks the button up through ui(), so the layout
 * must be loaded before.
 */
#include "game/services/promotion/MoreGamesView.h"

#include "engine/Singleton.h"
#include "engine/actions/Actions.h"
#include "game/services/promotion/AddMoreView.h"
#include "game/services/promotion/AppView.h"
#include "game/shell/ReaderManager.h"
#include "game/ui/ParManager.h"

namespace tansyfold {
namespace {

/// The picture inside the button. All buttons of a run count it on together.
struct FacePictures : Singleton<FacePictures> {
    static std::string file(int number) { return "moregames/" + std::to_string(number) + ".png"; }
    // Runs from 1 to 7 and round again: 1 gives 2, and 7 gives 7 % 7 + 1 = 1.
    std::string next() { return file(current = current % 7 + 1); }

    int current = 1;
};

}  // namespace

void MoreGamesView::onRun() {
    loadUI("moregames/moregames.csb", {ALIGNTYPE::kBottomLeft, SCALETYPE::kFitHeight, kServiceDesignSize});
    Node& button = addAction();
    // The lower order puts the icons behind the face as well, which is added at -1.
    AddMoreView& icons = button.addChild(makeNode<AddMoreView>(), -10);
    icons.setName("addMoreView");
    icons.setPosition(button.size().centre());

    button.setVisible(false);
    // At world x 100, a button 200 wide at scale 0.5 goes to -100 - 200 * 0.5 = -200.
    const Action leaveTheWindow =
        call([&button] { button.setX(-button.worldPosition().x - button.size().width * button.scale().x); });
    // button.position() is read while the chain is being built, before leaveTheWindow runs, so the
    // move ends at the place the layout gave the button.
    button.run(wait(1) >> show() >> leaveTheWindow >> moveTo(button.position(), 0.5f) >>
               call([&icons] { icons.play_anim(); }));
}

Node& MoreGamesView::addAction() {
    Sprite& button = ui<Sprite>("moregames");
    button.setPicture("moregames/mainbtn_more_zh.png");
    addButton(button, &AppView::openOnRoot);

    Sprite& face = button.addChild(makeNode<Sprite>(FacePictures::file(1)), -1);
    face.setName("icon");
    face.setTag(0);
    face.setPosition(button.size().centre());
    face.setScale(1.85f);
    button.run(
        forever(wait(0.75f) >> call([&face] { face.setPicture(FacePictures::getInstance().next()); })));
    ParManager::addCirclingParticle("moregames/anniu_gen.plist", button);
    return button;
}

void MoreGamesBtnView::onRun() {
    setUINode(&addChild(ReaderManager::getActionNodeFromStudio(
        "moregames/moregames_btn.csb", {.align = ALIGNTYPE::kOrigin, .design = kServiceDesignSize},
        ReaderManager::kLooped)));
    setScale(scale() * 0.4f);
    addAction();
}

}  // namespace tansyfold
