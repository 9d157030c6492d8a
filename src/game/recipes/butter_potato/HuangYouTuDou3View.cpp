/*
 * Finishes the dish on its plate: pepper, bacon and butter are added in a fixed order, and the
 * last step ends the whole recipe rather than just the screen. Pepper and butter are dragged over
 * and then shown by a clip that stands in for the plate and reveals the topping. Bacon takes a
 * detour through its own cutting panel.
 */
#include "game/recipes/butter_potato/HuangYouTuDou3View.h"

#include "game/cooking/gestures/Drag.h"
#include "game/cooking/gestures/Tap.h"
#include "game/recipes/butter_potato/HuangYouTuDouPeiGenView.h"
#include "game/shell/SoundManager.h"

namespace tansyfold {
namespace {

// Only a pat is carried, so the butter itself stays where it is; the drag that uses this spends
// nothing for the same reason.
const Carry kPatOfButter{
    .picture = "QX/CF/huangyoutudou/chengpin_5.png",
    .scale = 1,
    .anchor = Vec2{0.54f, 0.62f},
    .keepsItem = true,
};

}  // namespace

void HuangYouTuDou3View::onRun() {
    loadScreen("qx_csb/CF_huangyoutudou_3.csb");
    hideNodes({"chengpin/cailiao/*", "chengpin"});
    startAfter(kLaterScreenDelay, kPlateComes);
}

void HuangYouTuDou3View::decodeStep() {
    switch (getStep()) {
    case kPlateComes:
        return bringPlate();
    case kAskForPepper:
        return await<Drag>({.item = "hujiao", .target = "chengpin", .next = kShakePepper});
    case kShakePepper:
        return playClip({
            .file = "qx_csb/CF_huangyoutudou_hujiao_animate.csb",
            .inPlaceOf = "chengpin",
            .reveals = "chengpin/cailiao/hujiao",
            .loopSound = kSprinklingSound,
            .seconds = 1.34f,
            .next = kAskForBacon,
        });
    case kAskForBacon:
        // The panel is given kBaconFalls as the step to go on with once the cutting is done.
        return await<Tap>(
            {.node = "peigen", .next = [this] { openPanel<HuangYouTuDouPeiGenView>(kBaconFalls); }});
    case kBaconFalls:
        return addBacon();
    case kAskForButter:
        return await<Drag>({
            .item = "huangyou",
            .target = "chengpin",
            .carry = kPatOfButter,
            .spend = Drag::Spend::kNothing,
            .next = kButterMelts,
        });
    case kButterMelts:
        return playClip({
            .file = clipFile("huangyou"),
            .inPlaceOf = "chengpin",
            .reveals = "chengpin/cailiao/huangyou",
            .sound = "QX/CF/huangyoutudou/tonghua.mp3",
            .seconds = 2,
            .next = kEnd,
        });
    case kEnd:
        return endRecipe();
    }
}

void HuangYouTuDou3View::bringPlate() {
    sound().playAddTool();
    Node& plate = node("chengpin");
    // The offset is twice the plate's height above zero: a plate resting at y = 200 starts at 200
    // - 400 = -200.
    slideIn(plate, {0, -2 * plate.position().y}, 0.8f, then(kAskForPepper));
}

void HuangYouTuDou3View::addBacon() {
    hideNodes({"peigen/*"});
    sound().playClickToolDouDou();
    dropIn(node("chengpin/cailiao/peigen"));
    startAfter(0.3f, kAskForButter);
}

}  // namespace tansyfold
