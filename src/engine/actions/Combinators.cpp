/*
 * Builds composite actions whose motions drive the motions of their parts. Sequences and groups
 * keep their parts in a shared, constant list, so an action can be performed many times while each
 * motion holds its own progress. A motion that returns no value is still under way or was cut
 * short by a callback; a value is the frame time it did not need, which its parent passes on.
 */
#include <algorithm>
#include <limits>

#include "engine/actions/Actions.h"

namespace tansyfold {
namespace {

using Actions = std::shared_ptr<const std::vector<Action>>;

/// Runs actions one after the other.
class Sequence : public Motion {
public:
    explicit Sequence(Actions actions) : actions_(std::move(actions)) {}

    std::optional<double> advance(Performer& performer, double seconds) override {
        for (; index_ < actions_->size(); ++index_) {
            // Started only when its turn comes, so that it sees the node as the earlier parts left
            // it.
            if (!current_) current_ = (*actions_)[index_].start();
            const std::optional<double> left = current_->advance(performer, seconds);
            // A part can end and yet have stopped the action or removed the node, in which case
            // the next one must not start.
            if (!left || !performer.active()) return std::nullopt;
            seconds = *left;
            current_.reset();
        }
        return seconds;
    }

private:
    Actions actions_;
    std::size_t index_ = 0;
    std::unique_ptr<Motion> current_;
};

/// Runs actions side by side until the last has ended.
class Together : public Motion {
public:
    explicit Together(const Actions& actions) {
        for (const Action& action : *actions) motions_.push_back(action.start());
    }

    std::optional<double> advance(Performer& performer, double seconds) override {
        double leastLeft = seconds;
        for (auto& motion : motions_) {
            if (const std::optional<double> left = motion->advance(performer, seconds)) {
                // The part that ends last leaves the least: parts of 0.2 and 0.5 seconds in a step
                // of 0.6 leave 0.4 and 0.1, so 0.1 is handed on.
                leastLeft = std::min(leastLeft, *left);
                // Only emptied here, since erasing would upset the loop over the same vector.
                motion.reset();
            }
            if (!performer.active()) return std::nullopt;
        }
        std::erase(motions_, nullptr);
        return motions_.empty() ? std::optional(leastLeft) : std::nullopt;
    }

private:
    std::vector<std::unique_ptr<Motion>> motions_;
};

/// Runs one action again and again.
class Repeat : public Motion {
public:
    // Rounds are a double so that infinity can be counted down without ever reaching zero.
    Repeat(Action action, double rounds) : action_(std::move(action)), roundsLeft_(rounds) {}

    std::optional<double> advance(Performer& performer, double seconds) override {
        if (roundsLeft_ <= 0) return seconds;
        const bool beginsNow = !round_;
        if (beginsNow) round_ = action_.start();
        const std::optional<double> left = round_->advance(performer, seconds + std::exchange(owed_, 0));
        if (!left || !performer.active()) return std::nullopt;
        round_.reset();
        if (--roundsLeft_ <= 0) return left;

        // The next round starts in this frame only if it is the first to start in it and cannot also end in
        // it.
        if (beginsNow || *left + kTolerance >= action_.duration()) {
            // Time that cannot be used now is added to the next frame's step, but never more than
            // one round of it. With rounds of 0.1 and steps of 0.25, the first frame leaves 0.15
            // and owes 0.1.
            owed_ = std::min(*left, action_.duration());
        } else {
            round_ = action_.start();
            round_->advance(performer, *left);
        }
        return std::nullopt;
    }

private:
    Action action_;
    double roundsLeft_;
    double owed_ = 0;
    std::unique_ptr<Motion> round_;
};

template <class Combined>
Action combine(double duration, std::vector<Action> actions) {
    return {duration, [shared = std::make_shared<const std::vector<Action>>(std::move(actions))] {
                return std::make_unique<Combined>(shared);
            }};
}

}  // namespace

Action operator>>(const Action& first, const Action& second) {
    return sequence({first, second});
}

Action sequence(std::vector<Action> actions) {
    double total = 0;
    for (const Action& action : actions) total += action.duration();
    return combine<Sequence>(total, std::move(actions));
}

Action together(std::vector<Action> actions) {
    double longest = 0;
    for (const Action& action : actions) longest = std::max(longest, action.duration());
    return combine<Together>(longest, std::move(actions));
}

Action repeat(const Action& action, int times) {
    // The test also keeps the length a number: an endless action repeated 0 times would otherwise
    // multiply infinity by zero.
    return {times > 0 ? action.duration() * times : 0,
            [action, times] { return std::make_unique<Repeat>(action, times); }};
}

Action forever(const Action& action) {
    constexpr double kEndless = std::numeric_limits<double>::infinity();
    // The plus makes a temporary; `make_unique` takes its arguments by reference, and `kEndless`
    // itself is not captured.
    return {kEndless, [action] { return std::make_unique<Repeat>(action, +kEndless); }};
}

}  // namespace tansyfold
