/*
 * Shortens the box and the picture part by one share, so that nothing is squeezed.
 */
#include "engine/nodes/ProgressBar.h"

#include <algorithm>

#include "engine/draw/Canvas.h"

namespace tansyfold {

void ProgressBar::setPercent(float percent) {
    // NaN fails the comparison and becomes 0.
    percent_ = percent > 0 ? std::min(percent, 100.f) : 0;
}

void ProgressBar::draw(Canvas& canvas) {
    if (!picture()) return;
    const float share = percent_ / 100;
    canvas.drawPicture(*picture(), {0, 0, size().width * share, size().height}, color(), {0, 0, share, 1});
}

}  // namespace tansyfold
