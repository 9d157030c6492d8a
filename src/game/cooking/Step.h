#pragma once

#include <concepts>
#include <functional>
#include <utility>
#include <variant>

namespace tansyfold {

/// A step of cooking. All recipes share one numbering; each screen names its own steps in its header.
///
/// Butter potato 2-30, potato salad 31-80, curry chicken 81-129, fried shrimp 130-161, salmon 162-209,
/// hamburger 210-273, steak 274-334, juice 336-369, the peeling panels 370-382.
using GAME_STEP = int;

/// The step of every view that has not started yet.
inline constexpr GAME_STEP kStepBuilt = 1;

/// What follows when something is done: a step of the same view, a callback, or nothing.
class Next {
public:
    Next() = default;
    Next(GAME_STEP step) : what_(step) {}
    template <std::invocable Callback>
    Next(Callback callback) : what_(std::function<void()>(std::move(callback))) {}

private:
    friend class StepView;
    std::variant<std::monostate, GAME_STEP, std::function<void()>> what_;
};

}  // namespace tansyfold
