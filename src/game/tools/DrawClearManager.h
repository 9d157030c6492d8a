#pragma once

#include "game/tools/DrawImageManager.h"

namespace tansyfold {

/// Finger painting that fades a picture towards the paint, a little more with each stamp.
class DrawClearManager : public DrawImageManager {
public:
    void drawClearData();

protected:
    /// Two fifths of the way, so that overlapping stamps fade a pixel further than one does.
    static void drawClearImage(Color& pixel, Color paint, int distance, int radius);
};

}  // namespace tansyfold
