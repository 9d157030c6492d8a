#pragma once

#include "engine/actions/Action.h"

namespace tansyfold {

/// A node whose box, with all that is drawn in it, can break into tiles that shrink away.
class TiledFade : public Node {
public:
    /// An action for this node: the tiles go in a wave from the top right to the bottom left.
    Action fadeOutTiles(int tilesEachWay, float seconds);

protected:
    void drawWithChildren(Canvas& canvas) override;

private:
    int tiles_ = 1;
    float progress_ = 0;
};

}  // namespace tansyfold
