/*
 * Hands the inherited stamp walk a rule that ignores distance, so each stamp fades evenly
 * throughout.
 */
#include "game/tools/DrawClearManager.h"

namespace tansyfold {

void DrawClearManager::drawClearData() {
    drawStamps(&drawClearImage);
}

void DrawClearManager::drawClearImage(Color& pixel, Color paint, int /*distance*/, int /*radius*/) {
    blend(pixel, paint, 2, 5);
}

}  // namespace tansyfold
