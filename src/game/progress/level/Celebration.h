#pragma once

namespace tansyfold {

/// Applause, and confetti from the top of the window: for a new level and for a finished day.
void celebrate();

}  // namespace tansyfold
