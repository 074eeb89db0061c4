#pragma once
// HTTP GET with completion on the main thread: requests run in the transport, and Poll (each
// frame, from the World's input step) calls the completion of every request that finished.
#include "engine/core/WorldSystem.h"
#include "engine/io/HttpResponse.h"
#include "engine/io/IHttpTransport.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Http : public IWorldSystem {
public:
    // The libcurl transport.
    Http();
    explicit Http(std::unique_ptr<IHttpTransport> transport);
    ~Http() override;
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    // Starts a request; onComplete runs in a later Poll, exactly once, cancelled or not.
    HttpRequestId Get(const std::string& url, HttpCompletion onComplete, double timeoutSeconds = 30.0);
    HttpRequestId Send(const HttpRequest& request, HttpCompletion onComplete);

    // Stops a running request; its completion gets Cancelled at the next Poll. False when the
    // request is not running (finished, cancelled already or unknown).
    bool Cancel(HttpRequestId id);

    // Delivers finished requests; completions may start or cancel requests.
    void Poll();
    void OnPollInput() override { Poll(); }

    std::size_t pendingCount() const { return _pending.size(); }
    bool IsPending(HttpRequestId id) const { return _pending.contains(id); }
    IHttpTransport& transport() { return *_transport; }

private:
    struct Pending {
        HttpCompletion OnComplete;
        bool Cancelled = false;
    };

    void Deliver(HttpRequestId id, const HttpResponse& response);

    std::unique_ptr<IHttpTransport> _transport;
    std::map<HttpRequestId, Pending> _pending;
    HttpRequestId _nextId = 1;
};

} // namespace Engine
