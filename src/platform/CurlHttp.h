#pragma once

#include <chrono>
#include <list>
#include <memory>

#include "engine/ports/Http.h"

namespace tansyfold {

/// What a request may cost.
struct HttpLimits {
    std::chrono::milliseconds time{15'000};
    std::size_t bodyBytes = 2 << 20;
    /// The game repeats a failed request at once, so this pause is what spares a device that is offline.
    std::chrono::milliseconds failureDelay{1'000};
};

/// HTTP on libcurl, moved on from the frame loop. It speaks http and https only, redirects included, and
/// verifies certificates.
class CurlHttp final : public Http {
public:
    /// `server` is the address of the maker's server, or empty when there is none.
    explicit CurlHttp(std::string server = {}, HttpLimits limits = {});
    ~CurlHttp() override;

    void get(const std::string& address, Completion done) override;
    void poll() override;

private:
    struct Library;
    struct Transfer;

    void start(Transfer& transfer, const std::string& url);
    void finish(Transfer& transfer, int result);

    std::string server_;
    HttpLimits limits_;
    /// Started by the first request; most runs make none.
    std::unique_ptr<Library> library_;
    std::list<Transfer> transfers_;
};

}  // namespace tansyfold
