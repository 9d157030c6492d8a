#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tansyfold {

/// Everything that a run did to the world outside, in order.
class Journal {
public:
    struct Event {
        /// Seconds of game time since the launch.
        double time;
        /// "sound", "loop", "stop", "music", "host", "http" or "error".
        std::string kind;
        /// A file under the resource root, a host method with its argument, an address, or a message.
        std::string what;
    };

    void record(std::string kind, std::string what) {
        events.push_back({now, std::move(kind), std::move(what)});
    }
    /// How many events of this kind are about `what`, or about a path that ends in it.
    int count(std::string_view kind, std::string_view what) const;

    double now = 0;
    std::vector<Event> events;
};

}  // namespace tansyfold
