#include "engine/core/Ease.h"

#include <cmath>
#include <numbers>

namespace tansyfold {
namespace {

float windUp(float t) {
    constexpr float kOvershoot = 1.7f;  // about a tenth of the way
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A fall that takes the first half of the time, then a hop and a smaller one.
float bounce(float t) {
    const auto hop = [t](float from, float to, float height) {
        const float along = (t - from) / (to - from);
        return 1 - 4 * height * along * (1 - along);
    };
    if (t < 0.5f) return 4 * t * t;
    return t < 0.83f ? hop(0.5f, 0.83f, 0.14f) : hop(0.83f, 1, 0.035f);
}

}  // namespace

float eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
    case Ease::kLinear:
        break;
    case Ease::kIn:
        return t * t;
    case Ease::kOut:
        return t * (2 - t);
    case Ease::kInOut:
        return t * t * (3 - 2 * t);
    case Ease::kBackIn:
        return windUp(t);
    case Ease::kBackOut:
        return 1 - windUp(1 - t);
    case Ease::kBounce:
        return bounce(t);
    case Ease::kElasticOut:
        return 1 - std::exp(-7 * t) * std::cos(6.5f * std::numbers::pi_v<float> * t);
    case Ease::kStep:
        return 0;
    }
    return t;
}

}  // namespace tansyfold
