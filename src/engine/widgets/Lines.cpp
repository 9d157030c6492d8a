/*
 * Draws each stored line as an untextured quad.
 */
#include "engine/widgets/Lines.h"

#include "engine/draw/Canvas.h"

namespace tansyfold {

// `side` is half the width, at right angles to the line: from (0, 0) to (10, 0) at width 4 it is
// (0, 2).
void Lines::draw(Canvas& canvas) {
    for (const auto& [from, to, width, color] : lines_) {
        // A line without length has no direction, and would divide by zero below.
        if (from == to) continue;
        const Vec2 side = Vec2{from.y - to.y, to.x - from.x} * (width / 2 / (to - from).length());
        canvas.drawQuad(nullptr, {from - side, to - side, to + side, from + side}, color);
    }
}

}  // namespace tansyfold
