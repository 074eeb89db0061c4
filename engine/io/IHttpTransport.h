#pragma once
// Moves requests over some wire. Http owns one and asks it each frame what has finished.
#include "engine/io/HttpResponse.h"

#include <utility>
#include <vector>

namespace Engine {

class IHttpTransport {
public:
    using Finished = std::vector<std::pair<HttpRequestId, HttpResponse>>;

    virtual ~IHttpTransport() = default;

    virtual void Start(HttpRequestId id, const HttpRequest& request) = 0;
    // Drops a request that was started and has not been reported finished.
    virtual void Cancel(HttpRequestId id) = 0;
    // Advances transfers without blocking and appends those that finished since the last call.
    virtual void Poll(Finished& finished) = 0;
    // Blocks up to the given time for network activity (test loops); may return at once.
    virtual void Wait(int milliseconds) { (void)milliseconds; }
};

} // namespace Engine
