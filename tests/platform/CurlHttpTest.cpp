/*
 * Runs CurlHttp against a server on this machine and checks what its completions receive. A test
 * first tells the server how to answer each path, then builds the client with the server's address
 * as the base for paths. pollUntil plays the part of the frame loop, and fetch builds on it so
 * that one request reads like a blocking call. Most tests shorten the limits given to the
 * constructor, so that failures arrive quickly; the one about repeated requests keeps the
 * defaults, because the delay after a failure is what it measures.
 */
#include "platform/CurlHttp.h"

#include <gtest/gtest.h>
#include <map>
#include <thread>

#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

namespace tansyfold {
namespace {

using namespace std::chrono_literals;
using Manner = LoopbackServer::Manner;
using SteadyClock = std::chrono::steady_clock;

/// Polls as a frame loop does, and tells whether `done` came true in time.
bool pollUntil(Http& http, const std::function<bool()>& done, SteadyClock::duration patience = 20s) {
    // The condition is tested before each poll and once more after the loop, so a completion that
    // runs in the last poll still counts.
    for (const auto end = SteadyClock::now() + patience; !done() && SteadyClock::now() < end;) {
        http.poll();
        std::this_thread::sleep_for(1ms);
    }
    return done();
}

HttpResponse fetch(Http& http, const std::string& address) {
    std::optional<HttpResponse> response;
    http.get(address, [&](const HttpResponse& r) { response = r; });
    // This first poll must not complete the request, whatever the address: even an empty one,
    // which is refused without any traffic, has to wait for a later frame.
    http.poll();
    EXPECT_FALSE(response) << "completed in the frame that asked";
    EXPECT_TRUE(pollUntil(http, [&] { return response.has_value(); }));
    // After a timeout this is an empty response. The failure is already recorded by then, and the
    // caller's own checks still run.
    return response.value_or(HttpResponse{});
}

TEST(CurlHttp, FetchesBytesFromTheMakersServerAndThroughRedirects) {
    // The explicit length of 5 keeps the zero byte and what follows it; without it the string
    // would end after the a.
    const std::string bytes("a\0\xff z", 5);
    LoopbackServer server;
    server.serve("/list", {.body = bytes});
    server.serve("/moved", {.status = 302, .location = server.url("/list")});
    CurlHttp http(server.url("/"));

    for (const std::string& address : {std::string("/list?kind=1"), server.url("/moved")}) {
        const HttpResponse response = fetch(http, address);
        EXPECT_EQ(response.error, "");
        EXPECT_EQ(response.body, bytes);
    }
    // The query reaches the server unchanged, and the base's slash is not doubled with the path's.
    // The redirect shows as two requests.
    EXPECT_EQ(server.requests(), (std::vector<std::string>{"/list?kind=1", "/moved", "/list"}));
}

TEST(CurlHttp, ReportsEveryBadReplyAsAFailureWithNoBody) {
    const TempFolder folder;
    folder.write("secret", "private");
    const std::string kilobyte(1024, 'x');
    LoopbackServer server;
    server.serve("/good", {.body = kilobyte});
    server.serve("/broken", {.body = kilobyte, .status = 500});
    server.serve("/truncated", {.body = kilobyte, .manner = Manner::kTruncated});
    // One byte more than the 4096 that the client below accepts, while the kilobyte bodies are
    // well within the limit.
    server.serve("/large", {.body = std::string(4097, 'x')});
    server.serve("/endless", {.body = kilobyte, .manner = Manner::kEndless});
    server.serve("/circle", {.status = 302, .location = "/circle"});
    server.serve("/to-file", {.status = 302, .location = "file://" + folder / "secret"});
    server.serve("/to-ftp", {.status = 302, .location = "ftp://127.0.0.1/"});
    CurlHttp http(server.url(), {.bodyBytes = 4096, .failureDelay = 0ms});

    // Maps an address to a piece of the expected error. Nothing is served at /missing. The size of
    // the literal counts its final zero, so substr drops 8 - 1 = 7 characters and leaves an
    // address without a scheme.
    const std::map<std::string, std::string> reasons{
        {"/missing", "404"},
        {"/broken", "500"},
        {"/truncated", "partial"},
        {"/large", "too large"},
        {"/endless", "too large"},
        {"/circle", "redirects"},
        {"/to-file", "protocol"},
        {"/to-ftp", "protocol"},
        {"file://" + folder / "secret", "protocol"},
        {server.url("/good").substr(std::size("http://") - 1), "protocol"},
        {server.url("/good") + '\0', "protocol"},
        {"", "protocol"},
        {LoopbackServer::refusingUrl(), "connect"},
    };
    for (const auto& [address, reason] : reasons) {
        const HttpResponse response = fetch(http, address);
        EXPECT_NE(response.error.find(reason), std::string::npos) << address << ": " << response.error;
        EXPECT_EQ(response.body, "") << address;
    }
}

TEST(CurlHttp, SendsNothingToAServerWhoseCertificateNobodyVouchesFor) {
    LoopbackServer server(LoopbackServer::Scheme::kSelfSignedHttps);
    server.serve("/list", {.body = "forged"});
    CurlHttp http(server.url(), {.failureDelay = 0ms});

    const HttpResponse response = fetch(http, "/list");
    EXPECT_NE(response.error.find("certificate"), std::string::npos) << response.error;
    // The handshake has to fail before the request is written, so the server must not have seen
    // even the path.
    EXPECT_TRUE(server.requests().empty());
}

TEST(CurlHttp, AStalledReplyHoldsNothingUpAndTimesOut) {
    LoopbackServer server;
    server.serve("/slow", {.body = "never whole", .manner = Manner::kStalled});
    server.serve("/quick", {.body = "here"});
    // The time limit must be long enough for the quick reply to arrive first, or the check that
    // the slow one is still pending would fail.
    CurlHttp http(server.url(), {.time = 1500ms, .failureDelay = 0ms});

    std::string error;
    http.get("/slow", [&](const HttpResponse& response) { error = response.error; });
    EXPECT_EQ(fetch(http, "/quick").body, "here");
    EXPECT_EQ(error, "");
    EXPECT_TRUE(pollUntil(http, [&] { return error.starts_with("Timeout"); })) << error;
}

TEST(CurlHttp, ARequestRepeatedOnEveryFailureIsSentAboutOnceASecond) {
    LoopbackServer server;
    CurlHttp http(server.url());
    Http::Completion again = [&](const HttpResponse&) { http.get("/missing", again); };

    const auto start = SteadyClock::now();
    // Calling the completion by hand with an empty response sends the first request. From then on
    // each failure sends the next one.
    again({});
    ASSERT_TRUE(pollUntil(http, [&] { return server.requests().size() == 2; }));
    // Just the lower bound is checked, because a busy machine can make the gap longer but not
    // shorter.
    EXPECT_GE(SteadyClock::now() - start, 1s);
}

TEST(CurlHttp, WithoutAServerARequestForItNeverEnds) {
    CurlHttp http({}, {.failureDelay = 0ms});
    bool ended = false;
    http.get("/list", [&](const HttpResponse&) { ended = true; });
    // With no failure delay an error would show within a few polls, so 30 ms of silence is enough
    // and the wait is expected to run out.
    EXPECT_FALSE(pollUntil(
        http, [&] { return ended; }, 30ms));
}

}  // namespace
}  // namespace tansyfold
