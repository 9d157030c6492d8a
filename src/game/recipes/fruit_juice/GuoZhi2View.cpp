/*
 * Takes the chosen fruit from the plate to the board, opens the cutting panel made for it, and
 * then has the pieces dragged into the bowl. The name from chosenFruit selects the panel, the node
 * on the board and the node in the bowl, so all three must agree on it. The step kIntoBowl is
 * handed to the panel as the one to go on with.
 */
#include "game/recipes/fruit_juice/GuoZhi2View.h"

#include "game/cooking/gestures/Drag.h"
#include "game/recipes/fruit_juice/Fruit.h"
#include "game/recipes/fruit_juice/panels/GuoZhiCaoMeiView.h"
#include "game/recipes/fruit_juice/panels/GuoZhiChongZiView.h"
#include "game/recipes/fruit_juice/panels/GuoZhiPingGuoView.h"
#include "game/recipes/fruit_juice/panels/GuoZhiPuTaoView.h"

namespace tansyfold {
namespace {

// Where the cut fruit is held in awaitBowlful: the second value is for "putao", the first for the
// other fruits.
constexpr Vec2 kPiecesHeldAt{0.42f, 0.69f};
constexpr Vec2 kGrapesHeldAt{0.59f, 0.28f};

}  // namespace

void GuoZhi2View::onRun() {
    loadScreen("qx_csb/CF_guozhi_2.csb");
    showChosenFruit(node("panzi"));
    hideNodes({"zhenban/*", "chengpin", "chengpin/*"});
    startAfter(kLaterScreenDelay, kOntoBoard);
}

void GuoZhi2View::decodeStep() {
    switch (getStep()) {
    case kOntoBoard:
        return await<Drag>({
            .item = "panzi/*",
            .target = "zhenban",
            .carry = kCarriedFruit,
            .hintFrom = "panzi",
            .next = [this] { openFruitPanel(); },
        });
    case kIntoBowl:
        return awaitBowlful();
    case kEnd:
        return endScreen();
    }
}

// Each name has a branch of its own, and at most one of them matches. A new fruit needs a branch
// here too, since a name without one opens no panel.
void GuoZhi2View::openFruitPanel() {
    const std::string fruit = chosenFruit();
    if (fruit == "pingguo") openPanel<GuoZhiPingGuoView>(kIntoBowl);
    if (fruit == "chongzi") openPanel<GuoZhiChongZiView>(kIntoBowl);
    if (fruit == "caomei") openPanel<GuoZhiCaoMeiView>(kIntoBowl);
    if (fruit == "putao") openPanel<GuoZhiPuTaoView>(kIntoBowl);
}

void GuoZhi2View::awaitBowlful() {
    const std::string fruit = chosenFruit();
    // onRun hid everything on the board, so the cut fruit has to be shown before it can be
    // dragged.
    showChosenFruit(node("zhenban"));
    hideNodes({"panzi"});
    showNodes({"chengpin"});
    await<Drag>({
        .item = "zhenban/" + fruit,
        .target = "chengpin",
        .carry = {.scale = 0.8f, .anchor = fruit == "putao" ? kGrapesHeldAt : kPiecesHeldAt, .tip = {0, 0}},
        .hintFrom = "zhenban",
        .lands = "chengpin/" + fruit,
        .pass = Pass::kOnLift,
        .next = kEnd,
    });
}

}  // namespace tansyfold
