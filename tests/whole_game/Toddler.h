#pragma once

#include <array>

#include "engine/core/Random.h"
#include "whole_game/Child.h"

namespace tansyfold {

/// Someone who snatches the game from a child and does anything at all with it, the same for the same seed:
/// taps, scribbles, rests fingers on it, presses the back key, puts it aside, sits through videos or not.
class Toddler {
public:
    Toddler(Child& child, std::uint64_t seed) : child_(child), random_(seed) {}

    /// Plays at least this many events, then takes all fingers off and ends a video that is showing.
    void play(int events);
    /// Presses, moves, lifts, keys and the host's reports, so far.
    int events() const { return events_; }

private:
    static constexpr int kFingers = 3;

    void doSomething();
    void tap();
    void hammer();
    void scribble();
    void restFinger();
    void pressBack();
    void putAside();
    void stare();

    int press(Vec2 point);
    void moveTo(int finger, Vec2 point);
    void lift(int finger);
    void endVideo();
    void pass(int frames);

    Vec2 pickPoint();
    Vec2 pointOn(const std::vector<Node*>& nodes);
    bool oneIn(int count) { return random_.below(count) == 0; }

    Child& child_;
    Random random_;
    /// Where each finger is, while it is down.
    std::array<std::optional<Vec2>, kFingers> fingers_;
    int events_ = 0;
};

}  // namespace tansyfold
