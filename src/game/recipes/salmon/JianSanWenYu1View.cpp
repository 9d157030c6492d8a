/*
 * Has the fillet put in the basin, the tap opened, the dirt rubbed off and the tap closed again.
 * The dirty and the clean fillet are two pictures, and the opacity of the dirty one is the only
 * record of progress: rub() lowers it, and the washing step ends when it reaches 0.
 */
#include "game/recipes/salmon/JianSanWenYu1View.h"

#include "game/cooking/gestures/Drag.h"
#include "game/cooking/gestures/Scrub.h"
#include "game/ui/HeadManager.h"
#include "game/ui/ParManager.h"

namespace tansyfold {
namespace {

constexpr char kDirty[] = "yupai_xi";
constexpr char kClean[] = "yupai_xi_hao";
constexpr char kBasinWater[] = "shui_pen";

/// Too faint to be seen, yet still a target.
constexpr int kUnseen = 1;
constexpr int kDirtPerRub = 2;

}  // namespace

void JianSanWenYu1View::onRun() {
    loadSink("qx_csb/CF_jianyu_1.csb");
    hideNodes({kBasinWater});
    for (const char* fillet : {kDirty, kClean}) node(fillet).setOpacity(kUnseen);
    startAfter(kFirstScreenDelay, kFetchFillet);
}

void JianSanWenYu1View::decodeStep() {
    switch (getStep()) {
    case kFetchFillet:
        return await<Drag>({.item = "yupai",
                            .target = kDirty,
                            .onHit =
                                [this](Node&) {
                                    node(kDirty).setOpacity(kOpaque);
                                    ParManager::addWanChengXiaoParticle(node(kDirty), true);
                                },
                            .pass = Pass::kOnLift,
                            .next = kTapOn});
    case kTapOn:
        return awaitTapOn(kWash);
    case kWash:
        runWater(kBasinWater);
        HeadManager::addGuideHeadZuoYou(node(kDirty));
        return await<Scrub>({.node = kDirty,
                             .onStroke = [this](const Touch&) { rub(); },
                             .isDone = [this] { return node(kDirty).opacity() == 0; },
                             .next = kTapOff});
    case kTapOff:
        return awaitTapOff(kEnd);
    case kEnd:
        stopWater();
        return endScreen();
    }
}

void JianSanWenYu1View::rub() {
    Node& dirty = node(kDirty);
    dirty.setOpacity(dirty.opacity() - kDirtPerRub);
    turnInWater(dirty);
    if (dirty.opacity() == 0) ParManager::addWanChengXiaoParticle(dirty, true);

    Node& clean = node(kClean);
    // After each rub the two opacities add up to kOpaque: with the dirty fillet at kOpaque - 2,
    // the clean one is at 2.
    clean.setOpacity(kOpaque - dirty.opacity());
    // Only the dirty fillet was handed to turnInWater(), so its angle is copied to keep the two
    // pictures in line.
    clean.setRotation(dirty.rotation());
    showWashed(static_cast<float>(clean.opacity()) / kOpaque);
}

}  // namespace tansyfold
