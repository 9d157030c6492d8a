#include "platform/CurlHttp.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/WebAddress.h"
#include "platform/Owned.h"

namespace tansyfold {

namespace {

using SteadyClock = std::chrono::steady_clock;

/// Parsing the bundle of all trusted authorities takes two frames' time, and is done for each connection.
/// Where the system also keeps them in a folder, only the one that is needed is read from there.
void lookUpAuthoritiesSingly(CURL* easy) {
    char* folder = nullptr;
    curl_easy_getinfo(easy, CURLINFO_CAPATH, &folder);
    if (folder) curl_easy_setopt(easy, CURLOPT_CAINFO, static_cast<const char*>(nullptr));
}

}  // namespace

struct CurlHttp::Library {
    Library() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi.reset(curl_multi_init());
    }
    ~Library() {
        multi.reset();
        curl_global_cleanup();
    }

    Owned<CURLM, curl_multi_cleanup> multi;
};

struct CurlHttp::Transfer {
    Completion done;
    std::size_t mostBytes = 0;
    HttpResponse response;
    /// Freeing it also takes it out of the multi handle.
    Owned<CURL, curl_easy_cleanup> easy;
    /// When to complete it; known once it has ended.
    std::optional<SteadyClock::time_point> due;
    /// Its first poll may be in the very frame that asked for it, so that one never completes it.
    bool polled = false;

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        if (transfer.response.body.size() + count > transfer.mostBytes) return 0;
        transfer.response.body.append(bytes, count);
        return count;
    }
};

CurlHttp::CurlHttp(std::string server, HttpLimits limits) : server_(std::move(server)), limits_(limits) {
    while (server_.ends_with('/')) server_.pop_back();
}

CurlHttp::~CurlHttp() = default;

void CurlHttp::get(const std::string& address, Completion done) {
    const bool onServer = address.starts_with('/');
    if (onServer && server_.empty()) return;
    const std::string url = onServer ? server_ + address : address;

    Transfer& transfer =
        transfers_.emplace_back(Transfer{.done = std::move(done), .mostBytes = limits_.bodyBytes});
    if (isWebAddress(url)) {
        start(transfer, url);
    } else {
        finish(transfer, CURLE_UNSUPPORTED_PROTOCOL);
    }
}

void CurlHttp::start(Transfer& transfer, const std::string& url) {
    logDebug("fetching " + url);
    if (!library_) library_ = std::make_unique<Library>();
    transfer.easy.reset(curl_easy_init());
    CURL* easy = transfer.easy.get();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    lookUpAuthoritiesSingly(easy);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits_.time.count()));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up on a request waits for its name lookup, however long that hangs.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    if (curl_multi_add_handle(library_->multi.get(), easy) != CURLM_OK) finish(transfer, CURLE_FAILED_INIT);
}

void CurlHttp::finish(Transfer& transfer, int result) {
    HttpResponse& response = transfer.response;
    long status = 0;
    if (transfer.easy) curl_easy_getinfo(transfer.easy.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    transfer.easy.reset();

    if (result == CURLE_WRITE_ERROR) {
        response.error = "the reply is too large";
    } else if (result != CURLE_OK) {
        response.error = curl_easy_strerror(static_cast<CURLcode>(result));
    } else if (status / 100 != 2) {
        response.error = fmt::format("status {}", status);
    }

    transfer.due = SteadyClock::now();
    if (response.ok()) return;
    logDebug("a request failed: " + response.error);
    response.body.clear();
    *transfer.due += limits_.failureDelay;
}

void CurlHttp::poll() {
    if (transfers_.empty()) return;
    if (library_) {
        int count = 0;
        curl_multi_perform(library_->multi.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(library_->multi.get(), &count)) {
            void* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            finish(*static_cast<Transfer*>(transfer), message->data.result);
        }
    }

    // Completions start new requests, so they are taken out of the list before any is called.
    std::list<Transfer> ended;
    for (auto next = transfers_.begin(); next != transfers_.end();) {
        const auto transfer = next++;
        if (std::exchange(transfer->polled, true) && transfer->due && *transfer->due <= SteadyClock::now())
            ended.splice(ended.end(), transfers_, transfer);
    }
    for (const Transfer& transfer : ended) transfer.done(transfer.response);
}

}  // namespace tansyfold
