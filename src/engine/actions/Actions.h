#pragma once

#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Ease.h"

/// The vocabulary of actions:
///
///     node.run(wait(0.3f) >> together(moveTo(home, 1), fadeIn(1)) >> call([this] { done(); }));
///
/// Each takes its start value when it begins, ends exactly on its target and hands left-over time on.
namespace tansyfold {

// Combining

/// One after the other.
Action operator>>(const Action& first, const Action& second);
Action sequence(std::vector<Action> actions);
/// All at once; ends with the longest.
Action together(std::vector<Action> actions);
template <class... More>
Action together(const Action& first, const More&... more) {
    return together(std::vector<Action>{first, more...});
}
/// Repeats make at most one round a frame.
Action repeat(const Action& action, int times);
Action forever(const Action& action);

// At once

/// The callback may capture the node that runs it and that node's ancestors; any other node by `Handle`.
Action call(std::function<void()> callback);
/// The same, for a callback that wants the node that runs it.
Action withNode(std::function<void(Node&)> callback);
Action show();
Action hide();
Action placeAt(Vec2 position);
Action removeSelf();

// Over time

/// Is told how much of the change has been made, from 0 to 1 and, with some eases, a little beyond.
using Tweener = std::function<void(float)>;
/// The general change over time: `begin` looks at the node as it then is and gives the tweener.
Action tween(float seconds, Ease ease, std::function<Tweener(Node&)> begin);

Action wait(float seconds);
/// Ends in the first frame after the stage has drawn a picture, which in a run that draws nothing is never.
/// It takes none of the game's time, and counts as none in a sequence's length.
Action waitForDraw();
Action moveTo(Vec2 position, float seconds, Ease ease = Ease::kLinear);
Action moveToX(float x, float seconds, Ease ease = Ease::kLinear);
Action moveToY(float y, float seconds, Ease ease = Ease::kLinear);
/// Adds to whatever else moves the node meanwhile.
Action moveBy(Vec2 offset, float seconds, Ease ease = Ease::kLinear);
Action jumpTo(Vec2 position, float height, int jumps, float seconds, Ease ease = Ease::kLinear);
Action jumpBy(Vec2 offset, float height, int jumps, float seconds, Ease ease = Ease::kLinear);
/// Along a cardinal spline from the first point to the last, the same time between each two.
Action moveThrough(std::vector<Vec2> points, float seconds, float tension = 0);
Action scaleTo(float scale, float seconds, Ease ease = Ease::kLinear);
Action scaleTo(Vec2 scale, float seconds, Ease ease = Ease::kLinear);
/// The short way round; exactly half a turn goes forward.
Action rotateTo(float degrees, float seconds, Ease ease = Ease::kLinear);
Action rotateBy(float degrees, float seconds, Ease ease = Ease::kLinear);
Action fadeTo(int opacity, float seconds, Ease ease = Ease::kLinear);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(Color color, float seconds);

}  // namespace tansyfold
