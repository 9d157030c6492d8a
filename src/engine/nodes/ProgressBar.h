#pragma once

#include "engine/nodes/Sprite.h"

namespace tansyfold {

/// A picture that is uncovered from the left as its percent grows.
class ProgressBar : public Sprite {
public:
    using Sprite::Sprite;

    float percent() const { return percent_; }
    /// Values beyond 0 to 100 are clamped.
    void setPercent(float percent);

protected:
    void draw(Canvas& canvas) override;

private:
    float percent_ = 100;
};

}  // namespace tansyfold
