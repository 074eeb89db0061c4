/*
 * Plays back prepared responses instead of using a network. The Enqueue methods fill a first-in,
 * first-out queue per URL; Start takes the front entry into _running, and Poll counts the running
 * entries down and reports those that reach zero.
 */
#include "engine/io/ScriptedHttpTransport.h"

#include <algorithm>
#include <utility>

namespace Engine {

void ScriptedHttpTransport::Enqueue(const std::string& url, HttpResponse response, int pollsUntilDone)
{
    // Counts below 1 become 1, the next poll, since Start itself reports nothing.
    _queues[url].push_back({std::move(response), std::max(1, pollsUntilDone)});
}

void ScriptedHttpTransport::EnqueueOk(const std::string& url, const std::string& body, int pollsUntilDone)
{
    HttpResponse response;
    response.StatusCode = 200;
    response.Body.assign(body.begin(), body.end());
    Enqueue(url, std::move(response), pollsUntilDone);
}

void ScriptedHttpTransport::EnqueueStatus(const std::string& url, long statusCode, int pollsUntilDone)
{
    HttpResponse response;
    response.StatusCode = statusCode;
    // 404 gives HttpError with the text "HTTP 404", while 399 keeps the kind None.
    if (statusCode >= 400) {
        response.Error = HttpErrorKind::HttpError;
        response.ErrorText = "HTTP " + std::to_string(statusCode);
    }
    Enqueue(url, std::move(response), pollsUntilDone);
}

void ScriptedHttpTransport::EnqueueNetworkError(const std::string& url, const std::string& errorText, int pollsUntilDone)
{
    HttpResponse response;
    response.Error = HttpErrorKind::NetworkError;
    response.ErrorText = errorText;
    Enqueue(url, std::move(response), pollsUntilDone);
}

void ScriptedHttpTransport::Start(HttpRequestId id, const HttpRequest& request)
{
    _started.push_back(request);
    Running running{id, request.Url, {}};
    auto queue = _queues.find(request.Url);
    if (queue != _queues.end() && !queue->second.empty()) {
        // Each queued response serves one request: after two are used up, a third request takes
        // the branch below.
        running.Script = std::move(queue->second.front());
        queue->second.pop_front();
    } else {
        // The script keeps its default count of 1, so this failure also arrives in the next Poll
        // and not inside Start.
        running.Script.Response.Error = HttpErrorKind::NetworkError;
        running.Script.Response.ErrorText = "No scripted response for " + request.Url;
    }
    _running.push_back(std::move(running));
}

void ScriptedHttpTransport::Cancel(HttpRequestId id)
{
    auto it = std::find_if(_running.begin(), _running.end(), [id](const Running& r) { return r.Id == id; });
    if (it == _running.end()) return;
    // Copied before the erase, which destroys the entry. Its scripted response goes with it and
    // does not return to the queue.
    _cancelledUrls.push_back(it->Url);
    _running.erase(it);
}

void ScriptedHttpTransport::Poll(Finished& finished)
{
    for (Running& running : _running) --running.Script.PollsUntilDone;
    // A count of 2 drops to 1 on the first poll and stays, then to 0 on the second and is
    // reported. The stable partition keeps start order among both the waiting and the finished
    // requests.
    auto done = std::stable_partition(_running.begin(), _running.end(),
                                      [](const Running& r) { return r.Script.PollsUntilDone > 0; });
    for (auto it = done; it != _running.end(); ++it) finished.emplace_back(it->Id, std::move(it->Script.Response));
    _running.erase(done, _running.end());
}

} // namespace Engine
