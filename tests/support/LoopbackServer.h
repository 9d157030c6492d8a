#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tansyfold {

/// A real HTTP server on a free port of this machine, which answers well or badly as it is told.
class LoopbackServer {
public:
    enum class Scheme { kHttp, kSelfSignedHttps };

    enum class Manner {
        kWhole,
        /// Promises the whole body, sends half and hangs up.
        kTruncated,
        /// Sends half of the body and then nothing, for as long as the server lives.
        kStalled,
        /// Sends the body over and over, with no length given.
        kEndless,
    };

    struct Reply {
        std::string body;
        int status = 200;
        /// Where a redirect leads.
        std::string location;
        Manner manner = Manner::kWhole;
    };

    explicit LoopbackServer(Scheme scheme = Scheme::kHttp);
    ~LoopbackServer();

    /// Sets the reply for a path, whatever the query. Any other path gets 404.
    void serve(const std::string& path, Reply reply);
    /// "http://127.0.0.1:PORT" or its https twin, followed by `path`.
    std::string url(const std::string& path = {}) const;
    /// The paths asked for so far, with their queries.
    std::vector<std::string> requests() const;

    /// An address at which nothing listens.
    static std::string refusingUrl();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace tansyfold
