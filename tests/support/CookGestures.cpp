/*
 * Builds every gesture from a finger put down, steered and lifted. Steering is the shared core: it
 * moves a little each time and asks a condition whether the game has responded, so gestures end on
 * an effect and not on a distance. Those that start on a node first wait until it is ready, and
 * the carrying ones end by waiting for the dragged copy to go.
 */
#include <fmt/format.h>

#include "game/cooking/gestures/DotPath.h"
#include "support/Cook.h"

// What the cook does with a finger.

namespace tansyfold {
namespace {

/// How far a finger moves in a frame, in design units.
constexpr float kPace = 16;
constexpr int kMostMoves = 1500;

}  // namespace

void Cook::press(std::string_view node) {
    tap(ready(node));
}

void Cook::pickUp(std::string_view item) {
    down(centreOf(ready(item)));
    if (!inHand()) throw PlayError(fmt::format("at step {}, {} cannot be picked up", step(), item));
    wait(0.5);
}

Node* Cook::inHand() const {
    Node* copy = draggedCopy();
    return copy && copy->visible() ? copy : nullptr;
}

void Cook::steer(Vec2 point, Vec2 tip, const std::function<bool()>& done) {
    const float pace = kPace * ScreenManager::getScreenSmallScale();
    for (int moves = 0; !done(); ++moves) {
        if (moves == kMostMoves) throw PlayError(fmt::format("at step {}, moving has no effect", step()));
        const Node* copy = draggedCopy();
        // A tool that a clip has hidden stays where it was, so the finger circles on the spot until it is
        // back.
        if (copy && !copy->visible()) {
            move(finger() + direction(moves * 60.f) * (pace / 4));
            continue;
        }
        const Vec2 aim = point + direction(moves * 60.f) * (pace / 4);
        // The finger moves by what the tip still lacks, so the offset between the two need not be
        // known.
        const Vec2 way = aim - (copy ? copy->toWorld(copy->size().at(tip)) : finger());
        // At a pace of 16, a way of 40 is cut to 16 and a way of 10 is taken whole.
        move(finger() + (way.length() > pace ? way * (pace / way.length()) : way));
    }
}

void Cook::jumpTo(std::string_view pattern, Vec2 tip) {
    move(finger() + at(pattern) - inHand()->toWorld(inHand()->size().at(tip)));
}

void Cook::jiggle(int moves) {
    // An even number of moves ends where it began.
    for (int i = 0; i < moves; ++i) move(finger() + Vec2{i % 2 == 0 ? 2.f : -2.f, 0});
}

void Cook::putDown() {
    up();
    // A hidden copy counts too, since `ready` finds nothing while one exists.
    waitOrThrow([] { return !draggedCopy(); }, "the carried copy to go");
}

void Cook::carry(std::string_view item, std::string_view target, Vec2 tip) {
    pickUp(item);
    const Vec2 goal = centreOf(part(target));
    // One unit of movement must not be enough to deliver the item, or the carrying would prove
    // nothing.
    move(finger() + Vec2{1, 0});
    if (!inHand()) throw PlayError(fmt::format("{} lies on {} as soon as it is picked up", item, target));
    snap("_carrying");
    steer(goal, tip, [this] { return !inHand(); });
    putDown();
}

void Cook::follow(Node& path, Vec2 tip, int count) {
    for (int lit = 0; lit < count; ++lit) {
        const Node* dot = DotPath(path).nextDot();
        if (!dot) return;
        // On an untouched path of 12 dots, the picture is taken with 11 lit.
        if (lit == path.childCount() - 1) snap("_tracing");
        steer(centreOf(*dot), tip, [&] { return dot->opacity() == Node::kOpaque; });
    }
}

void Cook::cut(std::string_view lines, Vec2 tip, std::string_view tool) {
    pickUp(tool);
    for (Node* line : view().nodes(lines)) follow(*line, tip);
    putDown();
}

void Cook::trace(std::string_view path) {
    Node& dots = ready(path);
    down(centreOf(dots.childAt(0)));
    follow(dots, kCentre);
    up();
}

void Cook::rubOff(std::string_view pieces) {
    down(centreOf(ready(pieces)));
    const Nodes all = view().nodes(pieces);
    for (Node* piece : all) {
        // Of 8 pieces, the picture comes before the third is rubbed; with fewer than 4, before the
        // first.
        if (piece == all[all.size() / 4]) snap("_rubbing");
        steer(centreOf(*piece), kCentre, [&] { return piece->opacity() < Node::kOpaque; });
    }
    up();
}

void Cook::scrub(std::string_view node, const std::function<bool()>& done) {
    down(centreOf(ready(node)));
    // The goal is the finger's own place, so it circles there.
    steer(finger(), kCentre, done);
    up();
}

void Cook::mix() {
    scrub("jiaobanji", [this] {
        if (percent("jindu/bar") > 60) snap("_stirring");
        return percent("jindu/bar") == 100;
    });
}

}  // namespace tansyfold
