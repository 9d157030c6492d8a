#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/actions/Action.h"

namespace tansyfold {

/// Advances every running action once a frame, in the order in which they were started.
class ActionRunner {
public:
    void start(Node& node, const Action& action);
    /// Stops the node's actions that carry `tag`, or all of them.
    void stop(const Node& node, std::optional<int> tag);
    int countOn(const Node& node) const;
    void startTicking(Node& node) { ticking_.emplace_back(node); }

    void advance(double seconds);

private:
    struct Running {
        Performer performer;
        int tag;
        std::unique_ptr<Motion> motion;
    };

    std::vector<std::unique_ptr<Running>> running_;
    std::vector<Handle<Node>> ticking_;
};

}  // namespace tansyfold
