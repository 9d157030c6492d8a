/*
 * Draws the node and its children once for each remaining tile, cropped to that tile's shrinking
 * rectangle. The action sets the tile count and then moves `progress_`, which drawing reads.
 */
#include "engine/widgets/TiledFade.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/draw/Canvas.h"

namespace tansyfold {

Action TiledFade::fadeOutTiles(int tilesEachWay, float seconds) {
    return tween(seconds, Ease::kLinear, [this, tilesEachWay](Node&) {
        // At least one tile, since drawing divides by the count.
        tiles_ = std::max(tilesEachWay, 1);
        return [this](float t) { progress_ = t; };
    });
}

void TiledFade::drawWithChildren(Canvas& canvas) {
    if (progress_ <= 0) return Node::drawWithChildren(canvas);

    constexpr float kShrinkingShare = 0.35f;  // of the whole time, for each tile
    const Size tile = size() * (1.f / tiles_);
    const int lastDiagonal = 2 * (tiles_ - 1);
    for (int row = 0; row < tiles_; ++row) {
        for (int column = 0; column < tiles_; ++column) {
            // With 4 tiles each way the last diagonal is 6: the top right tile begins at 0, one on
            // diagonal 3 at 0.325 and the bottom left at 0.65, which leaves it just its share of
            // 0.35. The `max` avoids dividing by zero for a single tile.
            const float begins =
                (1 - kShrinkingShare) * (lastDiagonal - row - column) / std::max(lastDiagonal, 1);
            const float left = 1 - std::clamp((progress_ - begins) / kShrinkingShare, 0.f, 1.f);
            if (left <= 0) continue;
            const Canvas::Cropped cropped(canvas,
                                          Rect::around(tile.at({column + 0.5f, row + 0.5f}), tile * left));
            Node::drawWithChildren(canvas);
        }
    }
}

}  // namespace tansyfold
