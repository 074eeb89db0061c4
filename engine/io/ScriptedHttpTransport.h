#pragma once
// A transport for tests: responses are queued per URL and a request completes after a set
// number of polls. A request for a URL with nothing queued fails as a network error.
#include "engine/io/IHttpTransport.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace Engine {

class ScriptedHttpTransport : public IHttpTransport {
public:
    // The next request for url gets response, reported by the pollsUntilDone-th poll after it
    // starts (1: the next poll).
    void Enqueue(const std::string& url, HttpResponse response, int pollsUntilDone = 1);
    void EnqueueOk(const std::string& url, const std::string& body, int pollsUntilDone = 1);
    void EnqueueStatus(const std::string& url, long statusCode, int pollsUntilDone = 1);
    void EnqueueNetworkError(const std::string& url, const std::string& errorText, int pollsUntilDone = 1);

    void Start(HttpRequestId id, const HttpRequest& request) override;
    void Cancel(HttpRequestId id) override;
    void Poll(Finished& finished) override;

    // Every request started, in order, and those cancelled while running.
    const std::vector<HttpRequest>& Started() const { return _started; }
    const std::vector<std::string>& CancelledUrls() const { return _cancelledUrls; }
    std::size_t RunningCount() const { return _running.size(); }

private:
    struct Scripted {
        HttpResponse Response;
        int PollsUntilDone = 1;
    };
    struct Running {
        HttpRequestId Id = 0;
        std::string Url;
        Scripted Script;
    };

    std::map<std::string, std::deque<Scripted>> _queues;
    std::vector<Running> _running; // in start order
    std::vector<HttpRequest> _started;
    std::vector<std::string> _cancelledUrls;
};

} // namespace Engine
