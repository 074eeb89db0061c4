/*
 * Hands requests to a transport under rising ids and keeps each completion in a map until Poll
 * delivers its response. Send stores the entry before it starts the transfer, and Cancel only
 * marks the entry, so a cancelled completion still runs from a later Poll. Deliver alone removes
 * entries, which keeps a completion from running twice.
 */
#include "engine/io/Http.h"

#include "engine/core/Log.h"
#include "engine/io/CurlHttpTransport.h"

#include <exception>
#include <utility>

namespace Engine {

Http::Http() : Http(std::make_unique<CurlHttpTransport>()) {}

Http::Http(std::unique_ptr<IHttpTransport> transport) : _transport(std::move(transport)) {}

Http::~Http() = default;

HttpRequestId Http::Get(const std::string& url, HttpCompletion onComplete, double timeoutSeconds)
{
    HttpRequest request;
    request.Url = url;
    request.TimeoutSeconds = timeoutSeconds;
    return Send(request, std::move(onComplete));
}

HttpRequestId Http::Send(const HttpRequest& request, HttpCompletion onComplete)
{
    HttpRequestId id = _nextId++;
    _pending.emplace(id, Pending{std::move(onComplete)});
    _transport->Start(id, request);
    return id;
}

bool Http::Cancel(HttpRequestId id)
{
    auto it = _pending.find(id);
    if (it == _pending.end() || it->second.Cancelled) return false;
    it->second.Cancelled = true;
    _transport->Cancel(id);
    return true;
}

void Http::Poll()
{
    // Cancelled requests first: the transport reports nothing more for them.
    std::vector<HttpRequestId> cancelled;
    // The ids are copied out because a completion may add or erase entries in _pending, which
    // could break a walk over the map itself.
    for (const auto& [id, pending] : _pending)
        if (pending.Cancelled) cancelled.push_back(id);

    IHttpTransport::Finished finished;
    _transport->Poll(finished);

    HttpResponse cancelledResponse;
    cancelledResponse.Error = HttpErrorKind::Cancelled;
    cancelledResponse.ErrorText = "Request cancelled";
    for (HttpRequestId id : cancelled) Deliver(id, cancelledResponse);
    for (const auto& [id, response] : finished) Deliver(id, response);
}

void Http::Deliver(HttpRequestId id, const HttpResponse& response)
{
    auto it = _pending.find(id);
    // A request cancelled by an earlier completion in this poll reports Cancelled next poll.
    if (it == _pending.end() || (it->second.Cancelled && response.Error != HttpErrorKind::Cancelled)) return;
    HttpCompletion onComplete = std::move(it->second.OnComplete);
    // Erased before the call, so inside its own completion the request is no longer pending and
    // cancelling it returns false.
    _pending.erase(it);
    if (!onComplete) return;
    try {
        onComplete(response);
    } catch (const std::exception& error) {
        // The exception stops here so that the remaining deliveries of this poll still run.
        Log::Error(std::string("[Http] Exception in a request completion: ") + error.what());
    }
}

} // namespace Engine
