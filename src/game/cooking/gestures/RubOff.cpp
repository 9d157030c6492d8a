#include "game/cooking/gestures/RubOff.h"

#include <algorithm>

#include "engine/Stage.h"
#include "engine/nodes/ProgressBar.h"
#include "game/shell/SoundManager.h"

namespace tansyfold {
namespace {

constexpr float kSoundPause = 2;

}  // namespace

int RubOff::countOn(const Nodes& pieces) {
    return static_cast<int>(std::ranges::count(pieces, Node::kOpaque, &Node::opacity));
}

void RubOff::move(const Touch& touch) {
    if (!armed()) return;
    for (Node* piece : view().nodes(options_.pieces)) {
        if (!holds(*piece) || !touches(*piece, touch.location)) continue;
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
    sound().playTimeEffect(options_.sound, kSoundPause);
    const float side = stage().decorationRandom().below(2) == 0 ? 1 : -1;
    piece.run(options_.leave ? options_.leave(side) : moveBy(kOffRight * side, 0.6f) >> hide());

    const Nodes pieces = view().nodes(options_.pieces);
    for (Node* node : view().nodes(options_.bar)) {
        if (auto* bar = node->as<ProgressBar>())
            bar->setPercent(100 - 100.f * countOn(pieces) / pieces.size());
    }
    if (options_.onPiece) options_.onPiece(piece);
}

}  // namespace tansyfold
