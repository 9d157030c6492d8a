#pragma once

namespace tansyfold {

/// Applause, and confetti from the top of the window: for a new level, a finished day or a finished dish.
void celebrate();

}  // namespace tansyfold
