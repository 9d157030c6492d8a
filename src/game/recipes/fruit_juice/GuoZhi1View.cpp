/*
 * Runs the washing screen as a chain of steps: fruit into the basin, tap on, scrub, tap off, end.
 * onRun prepares the scene and starts the first step; decodeStep then sets up each step and names
 * the one that follows. While washing, rubs_ alone drives the look of the fruit and decides when
 * the gesture is done.
 */
#include "game/recipes/fruit_juice/GuoZhi1View.h"

#include "game/cooking/gestures/Drag.h"
#include "game/cooking/gestures/Scrub.h"
#include "game/recipes/fruit_juice/Fruit.h"
#include "game/ui/HeadManager.h"
#include "game/ui/ParManager.h"

namespace tansyfold {
namespace {

constexpr int kRubsToClean = 100;

}  // namespace

void GuoZhi1View::onRun() {
    loadSink("qx_csb/CF_guozhi_1.csb");
    showChosenFruit(node("panzi"));
    // Too faint to be seen, but something to aim at.
    for (Node* inBasin : nodes("pen/*")) inBasin->setOpacity(1);
    startAfter(kFirstScreenDelay, kIntoBasin);
}

void GuoZhi1View::decodeStep() {
    switch (getStep()) {
    case kIntoBasin:
        return await<Drag>({
            .item = "panzi/*",
            .target = "pen/" + chosenFruit(),
            .carry = kCarriedFruit,
            .hintFrom = "panzi",
            .hintTo = "pen",
            .onHit = [this](Node& fruit) { putInBasin(fruit); },
            .pass = Pass::kOnLift,
            .next = kTapOn,
        });
    case kTapOn:
        return awaitTapOn(kWash);
    case kWash:
        runWater("pen/shui");
        return awaitWashing();
    case kTapOff:
        return awaitTapOff(kEnd);
    case kEnd:
        stopWater();
        return endScreen();
    }
}

// The fruit on the plate and its double in the basin share a name, which is how the dragged node
// finds the one to reveal.
void GuoZhi1View::putInBasin(const Node& fruit) {
    Node& inBasin = node("pen").child(fruit.name());
    inBasin.setOpacity(kOpaque);
    ParManager::addWanChengXiaoParticle(inBasin, true);
}

void GuoZhi1View::awaitWashing() {
    HeadManager::addXuanZhuanGuideHead(node("pen"));
    const std::string fruit = "pen/" + chosenFruit();
    await<Scrub>({
        .node = fruit,
        .onStroke = [this, fruit](const Touch&) { rub(node(fruit)); },
        .isDone = [this] { return rubs_ == kRubsToClean; },
        .next = kTapOff,
    });
}

void GuoZhi1View::rub(Node& fruit) {
    // Must grow by exactly one for each stroke, as isDone tests for equality with kRubsToClean.
    ++rubs_;
    turnInWater(fruit);
    showWashed(static_cast<float>(rubs_) / kRubsToClean);
    Node& dirt = fruit.childAt(0);
    // Multiplying comes before dividing to keep the fraction: after 25 rubs the dirt has 75/100 of
    // full opacity, while 75 / 100 alone would be 0 in whole numbers.
    dirt.setOpacity(kOpaque * (kRubsToClean - rubs_) / kRubsToClean);
    if (rubs_ == kRubsToClean) HeadManager::removeGuideHead();
}

}  // namespace tansyfold
