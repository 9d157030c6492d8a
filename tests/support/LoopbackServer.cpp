/*
 * Answers requests on the loopback interface from a table of prepared replies. The constructor
 * binds a free port and starts a listener thread. For each GET the handler notes the request and
 * copies its reply under the mutex, then sends it in the manner the reply asks for. `serve` and
 * `requests` share that table and list with the server's threads, so they take the same mutex. The
 * destructor has to release stalled replies before it can join the listener.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>
#include <atomic>
#include <map>
#include <mutex>
#include <thread>

#include "platform/Owned.h"

namespace tansyfold {
namespace {

/// Its certificate is in date and names this machine, so that its signer is all that is wrong with it.
std::unique_ptr<httplib::Server> makeSelfSignedServer() {
    constexpr long kHour = 3600;
    const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    const Owned<X509, X509_free> certificate(X509_new());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // The issuer is the certificate's own subject, which is what makes it self-signed.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kHour);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kHour);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last, because the signature covers the names, dates and key set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    // OpenSSL's context takes its own references to both, so the local owners can release theirs
    // on return.
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct LoopbackServer::State {
    explicit State(bool secure)
        : secure(secure), server(secure ? makeSelfSignedServer() : std::make_unique<httplib::Server>()) {}

    bool secure;
    std::unique_ptr<httplib::Server> server;
    int port = 0;
    std::thread listener;
    // Stalled replies block on this until the destructor sets it.
    std::atomic<bool> stopping = false;

    // Guards `replies` and `requests`, which the test and the server's threads both use.
    std::mutex mutex;
    std::map<std::string, Reply> replies;
    std::vector<std::string> requests;

    // Records the target with its query but looks up the path without it: `/a?x=1` is listed whole
    // and gets the reply for `/a`. The reply is returned as a copy, so the lock is free again
    // before a send that may stall.
    Reply replyTo(const httplib::Request& request) {
        const std::scoped_lock lock(mutex);
        requests.push_back(request.target);
        const auto found = replies.find(request.path);
        return found == replies.end() ? Reply{.status = 404} : found->second;
    }

    void send(const Reply& reply, httplib::Response& response) {
        constexpr const char* kType = "application/octet-stream";
        response.status = reply.status;
        if (!reply.location.empty()) response.set_header("Location", reply.location);

        if (reply.manner == Manner::kWhole) return response.set_content(reply.body, kType);
        if (reply.manner == Manner::kEndless) {
            return response.set_chunked_content_provider(
                kType, [reply](std::size_t, httplib::DataSink& sink) {
                    return sink.write(reply.body.data(), reply.body.size());
                });
        }
        // The length announced is that of the whole body, but one call sends half and gives false,
        // which drops the connection: a body of 10 bytes promises 10 and delivers 5. A stalled
        // reply waits in between until the server is being destroyed.
        response.set_content_provider(reply.body.size(), kType,
                                      [this, reply](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          sink.write(reply.body.data(), reply.body.size() / 2);
                                          if (reply.manner == Manner::kStalled) stopping.wait(false);
                                          return false;
                                      });
    }
};

LoopbackServer::LoopbackServer(Scheme scheme)
    : state_(std::make_unique<State>(scheme == Scheme::kSelfSignedHttps)) {
    // A developer's proxy could not reach this server.
    setenv("no_proxy", "127.0.0.1", 1);

    State& state = *state_;
    // One request for each connection, so that no idle connection holds up the stop.
    state.server->set_keep_alive_max_count(1);
    state.server->Get(".*", [&state](const httplib::Request& request, httplib::Response& response) {
        state.send(state.replyTo(request), response);
    });
    // Bound before the thread starts, so the port is known to `url` and connections can already
    // queue.
    state.port = state.server->bind_to_any_port("127.0.0.1");
    if (state.port < 0) throw std::runtime_error("cannot listen on the loopback interface");
    state.listener = std::thread([&state] { state.server->listen_after_bind(); });
    // A server that is not yet running would miss the order to stop.
    while (!state.server->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // The flag must come before the join: a reply still stalled would keep its server thread, and
    // so the listener, from finishing.
    state_->stopping = true;
    state_->stopping.notify_all();
    state_->server->stop();
    state_->listener.join();
}

void LoopbackServer::serve(const std::string& path, Reply reply) {
    const std::scoped_lock lock(state_->mutex);
    state_->replies[path] = std::move(reply);
}

std::string LoopbackServer::url(const std::string& path) const {
    return (state_->secure ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(state_->port) +
           path;
}

std::vector<std::string> LoopbackServer::requests() const {
    const std::scoped_lock lock(state_->mutex);
    return state_->requests;
}

std::string LoopbackServer::refusingUrl() {
    // The temporary server is destroyed once its address has been copied out, which closes the
    // port before the caller gets the address.
    return LoopbackServer().url();
}

}  // namespace tansyfold
