#pragma once

#include <functional>
#include <string>

namespace tansyfold {

/// How a request ended.
struct HttpResponse {
    /// Empty when a whole reply with a 2xx status came; otherwise what went wrong.
    std::string error;
    int status = 0;
    std::string body;

    bool ok() const { return error.empty(); }
};

/// Fetches http and https addresses without ever blocking a frame.
class Http {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    virtual ~Http() = default;

    /// `done` is called from a later `poll`, never from here. An address that begins with "/" lies on the
    /// maker's server; where there is no such server nothing is sent and `done` is never called.
    virtual void get(const std::string& address, Completion done) = 0;
    /// Moves transfers on and completes those that have ended. The stage calls it once a frame.
    virtual void poll() = 0;
};

}  // namespace tansyfold
