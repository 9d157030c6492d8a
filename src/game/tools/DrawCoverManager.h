#pragma once

#include "game/tools/DrawClearManager.h"

namespace tansyfold {

/// Finger painting that covers a picture softly with the paint, as a brush that is dry at its rim.
class DrawCoverManager : public DrawClearManager {
public:
    void drawCoverData();

protected:
    /// All of the paint at the stamp's centre, and none from the radius out, where a strip can reach.
    static void drawCoverImage(Color& pixel, Color paint, int distance, int radius);
};

}  // namespace tansyfold
