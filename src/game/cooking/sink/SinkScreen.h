#pragma once

#include "game/cooking/StepScreen.h"

namespace tansyfold {

/// A cooking screen with a sink, in which something is washed under the tap.
class SinkScreen : public StepScreen {
protected:
    /// Loads the scene file, with the tap closed and the bar empty and hidden.
    void loadSink(const std::string& file);

    /// Waits until the tap is turned on; `next` then calls `runWater`.
    void awaitTapOn(Next next);
    /// Lets the water run and brings in the bar. `basinWater` is the node that shows the basin full.
    void runWater(std::string_view basinWater);
    /// Takes the bar away and waits until the tap is turned off; `next` then calls `stopWater`.
    void awaitTapOff(Next next);
    void stopWater();

    /// Turns what is being washed a little further.
    static void turnInWater(Node& food);
    /// Fills the bar, from 0 to 1.
    void showWashed(float share);

private:
    void awaitHandle(const std::string& handle, Next next);
};

}  // namespace tansyfold
