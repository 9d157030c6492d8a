/*
 * Plays the juicer screen: the lid is tapped open, the plate is emptied into the juicer, the lid
 * returns and the handle is turned until turns_ reaches kTurnsToJuice. Gestures, a clip and a
 * timer lead from step to step. While cranking, turns_ is the one source for the handle's angle,
 * the progress bar, the fading fruit, the rising juice and the end of the step.
 */
#include "game/recipes/fruit_juice/GuoZhi3View.h"

#include "game/cooking/gestures/Drag.h"
#include "game/cooking/gestures/Scrub.h"
#include "game/cooking/gestures/Tap.h"
#include "game/recipes/fruit_juice/Fruit.h"
#include "game/shell/SoundManager.h"
#include "game/ui/HeadManager.h"

namespace tansyfold {
namespace {

constexpr char kLid[] = "zhazhibei/gaizi";
constexpr char kLidSound[] = "QX/CF/shuiguo/zhazhijikai.mp3";
constexpr int kTurnsToJuice = 200;
constexpr int kDegreesPerTurn = 10;

}  // namespace

void GuoZhi3View::onRun() {
    loadScreen("qx_csb/CF_guozhi_3.csb");
    showChosenFruit(node("panzi"));
    for (const char* vessel : {"zhazhibei/zhi", "zhazhibei/shuiguo", "beizi"}) {
        showChosenFruit(node(vessel));
        // Too faint to be seen, but something to aim at.
        if (Node* content = node(vessel).find(chosenFruit())) content->setOpacity(1);
    }
    // showChosenFruit has just hidden every child of the glass that is not named after the fruit,
    // this one included, so it must be shown again after the loop.
    showNodes({"beizi/beizi"});
    hideNodes({"par/*", "jindu"});
    // The bar starts at nothing, and crank widens it to full scale.
    node("jindu/tiao").setScaleX(0);
    startAfter(kLaterScreenDelay, kOpenLid);
}

void GuoZhi3View::decodeStep() {
    switch (getStep()) {
    case kOpenLid:
        return await<Tap>({.node = kLid, .sound = kLidSound, .next = kFillJuicer});
    case kFillJuicer:
        // The lid ends up hidden, back in its place and fully faded, which is the state closeLid
        // starts from.
        node(kLid).run(flyAway());
        return awaitPlate();
    case kFruitFalls:
        return pourFruit();
    case kLidCloses:
        return closeLid();
    case kCrank:
        return awaitCranking();
    case kEnd:
        return endRecipe();
    }
}

void GuoZhi3View::awaitPlate() {
    await<Drag>({
        .item = "panzi",
        .target = "zhazhibei/shuiguo/*",
        .carry = kCarriedFruit,
        .hintTo = "zhazhibei",
        .next = kFruitFalls,
    });
}

void GuoZhi3View::pourFruit() {
    node("zhazhibei/shuiguo/" + chosenFruit()).setOpacity(kOpaque);
    const Node& clip = addClip({
        .file = clipFile("daoru"),
        .inPlaceOf = "zhazhibei",
        .sound = kPlopSound,
        .seconds = 0.92f,
        .next = kLidCloses,
    });
    // The clip carries its own copy of the juicer with its own fruits, so the choice has to be
    // made again inside it.
    showChosenFruit(clip.child("zhazhibei/shuiguo"));
}

void GuoZhi3View::closeLid() {
    sound().playClickToolDouDou();
    // The fruit is in the juicer by now, so the plate comes back empty.
    hideNodes({"panzi/*"});
    node("panzi").setOpacity(kOpaque);
    dropIn(node("panzi"));

    sound().playEffect(kLidSound);
    slideIn(node(kLid), kFlightUp, kFlightSeconds);
    // Undoes the fade that flyAway left on the lid; sliding it in is not enough to make it opaque.
    fadeUp(node(kLid), kFlightSeconds);
    startAfter(1, kCrank);
}

void GuoZhi3View::awaitCranking() {
    popIn(node("jindu"));
    HeadManager::addXuanZhuanGuideHead(node("zhuan"), 1.3f);
    await<Scrub>({
        .node = "zhuan",
        .onStroke = [this](const Touch&) { crank(); },
        .isDone = [this] { return turns_ == kTurnsToJuice; },
        .next = kEnd,
    });
}

void GuoZhi3View::crank() {
    // One step at a time, because isDone waits for exactly kTurnsToJuice.
    ++turns_;
    sound().playTimeEffect("QX/CF/shuiguo/zhazhiji.mp3", 2);
    // Keeps the angle below a full circle: turn 37 gives 370 % 360, which is 10 degrees.
    node("zhuan").setRotation(static_cast<float>(turns_ * kDegreesPerTurn % 360));
    if (turns_ == 1) showChosenFruit(node("par"));

    node("jindu/tiao").setScaleX(static_cast<float>(turns_) / kTurnsToJuice);
    // The fruit fades as a whole vessel while the juice appears in two places. After 50 of 200
    // turns the bar is at 0.25, the fruit at 150/200 of full opacity and the juice at 50/200.
    node("zhazhibei/shuiguo").setOpacity(kOpaque * (kTurnsToJuice - turns_) / kTurnsToJuice);
    for (const char* vessel : {"zhazhibei/zhi", "beizi"}) {
        node(vessel).child(chosenFruit()).setOpacity(kOpaque * turns_ / kTurnsToJuice);
    }
    // What follows is the tidying up after the last turn.
    if (turns_ < kTurnsToJuice) return;

    HeadManager::removeGuideHead();
    popOut(node("jindu"));
    hideNodes({"par"});
}

}  // namespace tansyfold
