#pragma once

namespace tansyfold {

/// How a change is spread over its time.
enum class Ease {
    kLinear,
    kIn,
    kOut,
    kInOut,
    kBackIn,      ///< winds up before it leaves
    kBackOut,     ///< overshoots before it settles
    kBounce,      ///< lands like a ball
    kElasticOut,  ///< swings about its end like a spring
    kStep,        ///< holds, then jumps at the very end
};

/// The share of the change made at share `t` of the time: exactly 0 at 0 and 1 at 1.
float eased(Ease ease, float t);

}  // namespace tansyfold
