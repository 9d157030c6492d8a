/*
 * Plays at random through a Child: play() runs one weighted whim after another until enough events
 * are used up, and the whims become touches, pauses, back presses and trips to the background.
 * Choices are drawn from random_, so adding or reordering a draw changes what a given seed plays.
 * fingers_ holds the point where each finger rests, or nothing, and press, moveTo and lift keep it
 * in step with the stage's input. A whim may leave a finger down for later ones, but play() lifts
 * them all before it returns.
 */
#include "whole_game/Toddler.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "game/services/ads/RewardVideoLoadingView.h"
#include "game/shell/AppDelegate.h"
#include "game/shell/MainLayer.h"

namespace tansyfold {
namespace {

/// What catches the eye: whatever points, and the buttons that lead on.
constexpr std::string_view kEyeCatchers[] = {"xinshou_quan", "click_head",     "move_head", "tool_head",
                                             "liwuhe",       "tishiquan_head", "close",     "queding",
                                             "xiayibu",      "shouhuo",        "dui",       "start"};

Vec2 intoWindow(Vec2 point) {
    const Size window = stage().windowSize();
    return {std::clamp(point.x, 0.f, window.width - 1), std::clamp(point.y, 0.f, window.height - 1)};
}

/// The shown things below a node that have a name and a size to touch.
void collectThings(const Node& parent, std::vector<Node*>& things) {
    for (Node* node : parent.children()) {
        // Skips everything below a hidden node as well. A node that merely lacks a name or a width
        // is left out itself, but its children are still searched.
        if (!node->visible() || node->opacity() == 0) continue;
        if (!node->name().empty() && node->size().width > 0) things.push_back(node);
        collectThings(*node, things);
    }
}

}  // namespace

void Toddler::play(int events) {
    HostScript& host = child_.host().script;
    const HostScript::Video usual = std::exchange(host.video, HostScript::Video::kLeftOpen);
    // The child may have been in the middle of a gesture.
    if (stage().input().claimer()) fingers_[0] = child_.finger();

    // The count is checked between whims, so the last one may run past it. Staring adds no events.
    for (const int last = events_ + events; events_ < last;) doSomething();

    // Fingers go up and a video that is still open is ended before the usual setting returns, so
    // that whoever plays next does not inherit them.
    for (int finger = 0; finger < kFingers; ++finger) lift(finger);
    child_.frame();
    endVideo();
    host.video = usual;
}

void Toddler::doSomething() {
    static constexpr struct {
        int share;
        void (Toddler::*act)();
    } kWhims[] = {
        {50, &Toddler::tap},       {10, &Toddler::hammer},   {14, &Toddler::scribble},
        {6, &Toddler::restFinger}, {1, &Toddler::pressBack}, {2, &Toddler::putAside},
        {17, &Toddler::stare},
    };
    // The shares must add up to at least 100, or the walk would leave the table. A roll of 63
    // becomes 13, then 3, then falls below 0 at the third entry, scribble.
    int roll = random_.below(100);
    const auto* whim = kWhims;
    while ((roll -= whim->share) >= 0) ++whim;
    (this->*whim->act)();

    for (int finger = 0; finger < kFingers; ++finger) {
        if (fingers_[finger] && oneIn(3)) lift(finger);
    }
    if (oneIn(3) && child_.sees<RewardVideoLoadingView>()) endVideo();
}

void Toddler::tap() {
    const int finger = press(pickPoint());
    pass(random_.below(4));
    lift(finger);
    pass(random_.below(8));
}

void Toddler::hammer() {
    const Vec2 point = pickPoint();
    const int pace = random_.below(12);
    for (int taps = 2 + random_.below(4); taps > 0; --taps) {
        const int finger = press(point);
        pass(random_.below(2));
        lift(finger);
        pass(pace);
    }
}

void Toddler::scribble() {
    const int finger = press(pickPoint());
    // The whim nested below may lift this finger or press it elsewhere, so each stroke checks that
    // it is still down and reads its place afresh.
    for (int strokes = 1 + random_.below(4); strokes > 0 && fingers_[finger]; --strokes) {
        const Vec2 from = *fingers_[finger];
        const Vec2 to = pickPoint();
        const int moves = 1 + random_.below(10);
        for (int move = 1; move <= moves; ++move) {
            moveTo(finger, mix(from, to, static_cast<float>(move) / moves));
        }
        if (oneIn(6)) doSomething();
    }
    if (!oneIn(5)) lift(finger);
}

void Toddler::restFinger() {
    press(pickPoint());
    pass(random_.below(oneIn(4) ? 240 : 20));
}

void Toddler::pressBack() {
    ++events_;
    child_.back();
}

void Toddler::putAside() {
    events_ += 2;
    AppDelegate::enterBackground();
    child_.frame();
    // One absence in four is drawn from up to 100,000 seconds, nearly 28 hours, so the game can
    // also be met again on another day.
    child_.skipClock(random_.below(oneIn(4) ? 100'000 : 60));
    AppDelegate::enterForeground();
}

void Toddler::stare() {
    if (oneIn(3)) return pass(random_.below(90));
    // On a slow machine.
    for (int frames = random_.below(15); frames > 0; --frames) child_.frame(Stage::kLongestFrame);
}

// Takes the first free finger, or lifts finger 0 and uses it again when all are down. No frame
// runs here, so a tap that passes 0 frames goes down and up between two frames.
int Toddler::press(Vec2 point) {
    const auto free = std::ranges::find_if(fingers_, [](const auto& finger) { return !finger; });
    const int finger = free == fingers_.end() ? 0 : static_cast<int>(free - fingers_.begin());
    lift(finger);
    ++events_;
    fingers_[finger] = point;
    stage().input().press(finger, point);
    return finger;
}

void Toddler::moveTo(int finger, Vec2 point) {
    ++events_;
    fingers_[finger] = point;
    stage().input().move(finger, point);
    child_.frame();
}

void Toddler::lift(int finger) {
    if (!fingers_[finger]) return;
    ++events_;
    stage().input().lift(finger, *std::exchange(fingers_[finger], std::nullopt));
}

void Toddler::endVideo() {
    ++events_;
    AppDelegate::report(oneIn(2) ? HostEvent::kRewardVideoCloseComplete : HostEvent::kRewardVideoClose);
    AppDelegate::report(HostEvent::kRewardVideoSuccess);
    child_.frame();
}

void Toddler::pass(int frames) {
    for (; frames > 0; --frames) child_.frame();
}

Vec2 Toddler::pickPoint() {
    std::vector<Node*> things;
    const int roll = random_.below(10);
    // Each search runs only if those before it found nothing. A roll of 2 starts with the
    // eye-catchers and may fall back on the front view, then on the whole stage. A roll of 9
    // searches nothing, so the point lies anywhere in the window.
    if (roll < 3) {
        things = child_.shownNodes();
        std::erase_if(things, [](Node* node) { return !std::ranges::count(kEyeCatchers, node->name()); });
    }
    if (roll < 7 && things.empty()) {
        const Node* front = child_.topPanel();
        if (!front && MainLayer::sceneView<StepView>()) front = &child_.view();
        collectThings(front ? *front : MainLayer::getInstance(), things);
    }
    if (roll < 9 && things.empty()) collectThings(stage().root(), things);
    return pointOn(things);
}

Vec2 Toddler::pointOn(const std::vector<Node*>& nodes) {
    const Vec2 share{random_.between(0, 1), random_.between(0, 1)};
    if (nodes.empty()) return intoWindow(stage().windowSize().at(share));
    const Node& node = *nodes[random_.below(static_cast<int>(nodes.size()))];
    if (node.name().ends_with("_head")) return intoWindow(node.worldPosition());
    // Pulls the point towards the centre: a share of 0 to 1 along a side becomes 0.15 to 0.85,
    // which keeps off the edges.
    return intoWindow(node.toWorld(node.size().at(mix(kCentre, share, 0.7f))));
}

}  // namespace tansyfold
