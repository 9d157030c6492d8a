/*
 * Wears pieces away as the finger moves over them, with the opacity of a piece as its only
 * counter. A move lowers it by one, and a piece that no longer holds() goes to takeOff(), which
 * plays its exit and updates the bar. The step passes at a lift that finds no piece holding.
 */
#include "game/cooking/gestures/RubOff.h"

#include <algorithm>

#include "engine/Stage.h"
#include "engine/nodes/ProgressBar.h"
#include "game/shell/SoundManager.h"
#include "game/ui/HeadManager.h"

namespace tansyfold {

int RubOff::countOn(const Nodes& pieces) {
    return static_cast<int>(std::ranges::count(pieces, Node::kOpaque, &Node::opacity));
}

void RubOff::start() {
    if (options_.hintOn.empty()) return;
    // Captures the view and copies of the patterns, not this gesture, so the delayed call does not
    // need the gesture to exist.
    const auto hint = [&screen = view(), pieces = options_.pieces, marked = options_.hintOn] {
        // A quick finger can be done by now, and nothing would take the hand away again.
        if (countOn(screen.nodes(pieces)) > 0) HeadManager::addGuideHeadZuoYou(screen.node(marked));
    };
    if (options_.hintDelay == 0) return hint();
    view().run(wait(options_.hintDelay) >> call(hint));
}

void RubOff::move(const Touch& touch) {
    if (!armed()) return;
    for (Node* piece : view().nodes(options_.pieces)) {
        if (!holds(*piece) || !touches(*piece, touch.location)) continue;
        // With rubs = 3 a piece holds at kOpaque - 2 and comes off at kOpaque - 3; later moves
        // skip it.
        piece->setOpacity(piece->opacity() - 1);
        if (!holds(*piece)) takeOff(*piece);
        if (options_.onePerMove) return;
    }
}

void RubOff::lift(const Touch&) {
    const auto stillOn = [this](const Node* piece) { return holds(*piece); };
    if (std::ranges::none_of(view().nodes(options_.pieces), stillOn)) pass(options_.next);
}

void RubOff::takeOff(Node& piece) {
    sound().playTimeEffect(options_.sound, kWorkSoundPause);
    const float side = stage().decorationRandom().below(2) == 0 ? 1 : -1;
    piece.run(options_.leave ? options_.leave(side) : moveBy(kOffRight * side, 0.6f) >> hide());

    const Nodes pieces = view().nodes(options_.pieces);
    for (Node* node : view().nodes(options_.bar)) {
        // Untouched pieces are counted, this one no longer among them: 4 of 10 left gives 100 - 40
        // = 60.
        if (auto* bar = node->as<ProgressBar>())
            bar->setPercent(100 - 100.f * countOn(pieces) / pieces.size());
    }
    if (!options_.hintOn.empty() && countOn(pieces) == 0) HeadManager::removeGuideHead();
    if (options_.onPiece) options_.onPiece(piece);
}

}  // namespace tansyfold
