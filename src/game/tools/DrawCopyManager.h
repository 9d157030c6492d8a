#pragma once

#include "game/tools/DrawCoverManager.h"

namespace tansyfold {

/// Finger painting that uncovers the paint pixel for pixel, as on a scratch card.
class DrawCopyManager : public DrawCoverManager {
public:
    void drawCopyData();

protected:
    static void drawCopyImage(Color& pixel, Color paint, int distance, int radius);
};

}  // namespace tansyfold
