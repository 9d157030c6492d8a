/*
 * Gives the stamp walk a rule that overwrites the whole pixel, so repeated stamps add nothing.
 */
#include "game/tools/DrawCopyManager.h"

namespace tansyfold {

void DrawCopyManager::drawCopyData() {
    drawStamps(&drawCopyImage);
}

void DrawCopyManager::drawCopyImage(Color& pixel, Color paint, int /*distance*/, int /*radius*/) {
    pixel = paint;
}

}  // namespace tansyfold
