#pragma once

namespace tansyfold {

// Each runs its probes and prints their figures beside the goals.

/// The launch, and the processor time of a frame in four scenes.
void reportSpeed(int rounds);
/// Memory, logic, saving and the longest frame over a whole game, and memory over many scene switches.
void reportWholeGame();

}  // namespace tansyfold
