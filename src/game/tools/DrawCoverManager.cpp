/*
 * Weights paint by closeness to the centre: with radius 10, a pixel at distance 4 moves six
 * tenths.
 */
#include "game/tools/DrawCoverManager.h"

#include <algorithm>

namespace tansyfold {

void DrawCoverManager::drawCoverData() {
    drawStamps(&drawCoverImage);
}

void DrawCoverManager::drawCoverImage(Color& pixel, Color paint, int distance, int radius) {
    blend(pixel, paint, std::max(0, radius - distance), radius);
}

}  // namespace tansyfold
