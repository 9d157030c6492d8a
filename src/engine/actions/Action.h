#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/nodes/Node.h"

namespace tansyfold {

/// What an action under way acts on. Any callback may stop it or remove the node, so ask before going on.
struct Performer {
    Handle<Node> node;
    bool stopped = false;

    bool active() const { return !stopped && node; }
};

/// One performance of an action.
class Motion {
public:
    /// Sums of frame times miss a round duration by a hair; this much early counts as on time.
    static constexpr double kTolerance = 1e-5;

    virtual ~Motion() = default;
    /// Once it has ended, gives the part of `seconds` that it did not need.
    virtual std::optional<double> advance(Performer& performer, double seconds) = 0;
};

/// Something a node does over time, as a value: it can be copied, combined and run any number of times.
class Action {
public:
    using Starter = std::function<std::unique_ptr<Motion>()>;

    Action(double duration, Starter starter)
        : duration_(duration), starter_(std::make_shared<const Starter>(std::move(starter))) {}

    /// In seconds; infinite for an action without end.
    double duration() const { return duration_; }
    std::unique_ptr<Motion> start() const { return (*starter_)(); }

    int tag() const { return tag_; }
    /// The same action with a tag, by which `Node::stopActions` can stop it alone.
    [[nodiscard]] Action tagged(int tag) const {
        Action copy = *this;
        copy.tag_ = tag;
        return copy;
    }

private:
    double duration_;
    std::shared_ptr<const Starter> starter_;
    int tag_ = Node::kNoTag;
};

}  // namespace tansyfold
