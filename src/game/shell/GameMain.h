#pragma once

namespace tansyfold {

/// Reads the saved state and builds the root scene: the stack of layers that lasts the whole run.
class GameMain {
public:
    static void onRun();
};

}  // namespace tansyfold
