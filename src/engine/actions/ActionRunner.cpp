/*
 * Keeps the motions under way and the ticking nodes in two lists and steps both once per
 * `advance`. Stopping only marks an entry, and the erasing waits until both walks are over, so
 * callbacks may start and stop actions in the middle of a step.
 */
#include "engine/actions/ActionRunner.h"

#include <algorithm>

namespace tansyfold {
namespace {

bool isAwake(const Handle<Node>& node) {
    return node && node->onStage() && !node->paused();
}

}  // namespace

void ActionRunner::start(Node& node, const Action& action) {
    running_.push_back(std::make_unique<Running>(Running{Performer{node}, action.tag(), action.start()}));
}

void ActionRunner::stop(const Node& node, std::optional<int> tag) {
    for (const auto& each : running_) {
        if (each->performer.node.get() == &node && (!tag || each->tag == tag)) each->performer.stopped = true;
    }
}

int ActionRunner::countOn(const Node& node) const {
    return static_cast<int>(std::ranges::count_if(running_, [&node](const auto& each) {
        return each->performer.active() && each->performer.node.get() == &node;
    }));
}

void ActionRunner::advance(double seconds) {
    // Both lists may grow meanwhile. What is added waits for the next frame, so that all that was started
    // in one frame keeps step.
    for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
        // The entry has its own allocation, so this reference stays valid when a callback starts
        // an action and the vector reallocates.
        Running& each = *running_[i];
        // A paused or off-stage node keeps its entry and later goes on from where it was.
        if (each.performer.stopped || !isAwake(each.performer.node)) continue;
        if (each.motion->advance(each.performer, seconds)) each.performer.stopped = true;
    }
    for (std::size_t i = 0, count = ticking_.size(); i < count; ++i) {
        if (isAwake(ticking_[i])) ticking_[i]->tick(seconds);
    }
    std::erase_if(running_, [](const auto& each) { return !each->performer.active(); });
    std::erase_if(ticking_, [](const Handle<Node>& node) { return !node; });
}

}  // namespace tansyfold
