/*
 * Turns the moves of a carried knife into finished lines: onCarry lights the current line's dots
 * in order, and finishLine reports the cut and offers the next line. The step goes on right after
 * the last line or, with kOnLift, at the release.
 */
#include "game/cooking/gestures/Cut.h"

#include "game/shell/ScreenManager.h"
#include "game/shell/SoundManager.h"

namespace tansyfold {
namespace {

constexpr float kTurnedAngle = -90;
constexpr float kTurnSeconds = 0.3f;

}  // namespace

Cut::Cut(StepView& view, Options options)
    : CarryGesture(view, {.item = options.tool, .carry = options.carry, .hint = options.hint}),
      options_(std::move(options)) {}

void Cut::onGrab() {
    if (!options_.keepsDots) offerLine();
}

void Cut::onCarry(Vec2 tip) {
    // The move that finishes one line may already light the first dot of the next.
    while (Node* line = armed() ? currentLine() : nullptr) {
        DotPath path(*line);
        if (!path.lightAt(tip, options_.popSeconds)) return;
        sound().playClickToolDouDou();
        if (path.nextDot()) return;
        finishLine(*line);
    }
}

void Cut::onRelease() {
    Node* line = currentLine();
    if (!line) return pass(options_.next);
    if (!options_.keepsDots) DotPath(*line).withdraw(!options_.lines.empty());
}

Vec2 Cut::tipAt(Vec2 finger) const {
    // An empty finger position gives the bare offset, which turns with the knife: (-99, 50)
    // upright becomes (-50, -99).
    const Vec2 upright = CarryGesture::tipAt({});
    return finger + (copy().rotation() < 0 ? Vec2{-upright.y, upright.x} : upright);
}

Node* Cut::currentLine() const {
    const Nodes lines =
        options_.lines.empty() ? Nodes{&view().node(options_.line)} : view().node(options_.lines).children();
    // The count serves as an index, so cut lines must stay in the group. If the first of three
    // were removed after its cut, index 1 would skip the second.
    return linesCut_ < std::ssize(lines) ? lines[linesCut_] : nullptr;
}

void Cut::offerLine() {
    Node* line = currentLine();
    if (!line) return;
    DotPath(*line).offer();

    if (!options_.turned) return;
    const bool turn = options_.turned(line->tag());
    if (turn == (copy().rotation() < 0)) return;
    copy().stopActions();
    copy().setScale(ScreenManager::getScreenSmallScale());
    copy().run(rotateTo(turn ? kTurnedAngle : 0, kTurnSeconds));
}

void Cut::finishLine(Node& line) {
    // Counting comes first, so that currentLine below already means the next line.
    ++linesCut_;
    if (!options_.sound.empty()) sound().playEffect(options_.sound);
    if (!options_.keepsDots) DotPath(line).withdraw();
    if (!options_.lines.empty()) line.setName("jinduend");
    if (options_.onCut) options_.onCut(line.tag());

    if (currentLine()) return offerLine();
    if (options_.vanishes) copy().setVisible(false);
    if (options_.pass == Pass::kAtOnce) pass(options_.next);
}

}  // namespace tansyfold
