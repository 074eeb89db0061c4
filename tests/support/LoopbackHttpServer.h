#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for integration tests: fixed routes, one thread per
// connection, an OS-chosen port. It answers at most MaxConnections connections and stops itself
// after MaxLifetime, so a test that goes wrong cannot leave it running.
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace TestSupport {

class LoopbackHttpServer {
public:
    struct Route {
        int Status = 200;
        std::string Body;
        std::vector<std::pair<std::string, std::string>> Headers;
        bool Held = false; // the response waits for Release(path)
    };

    static constexpr int MaxConnections = 32;
    static constexpr std::chrono::seconds MaxLifetime{60};
    static constexpr std::chrono::seconds MaxHold{20};

    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // Paths without a route get 404.
    void AddRoute(const std::string& path, Route route);
    void Release(const std::string& path);

    int Port() const { return _port; }
    std::string Url(const std::string& path) const;
    int RequestCount(const std::string& path) const;

    void Stop();

private:
    void AcceptLoop();
    void Serve(int connection);

    int _listener = -1;
    int _port = 0;
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::map<std::string, Route> _routes;
    std::map<std::string, int> _requestCounts;
    std::map<std::string, bool> _released;
    bool _stopping = false;
    std::thread _acceptThread;
    std::vector<std::thread> _workers; // touched only by the accept thread until it is joined
};

// A loopback port that is bound but never listens: connecting to it is refused.
class RefusingLoopbackPort {
public:
    RefusingLoopbackPort();
    ~RefusingLoopbackPort();
    RefusingLoopbackPort(const RefusingLoopbackPort&) = delete;
    RefusingLoopbackPort& operator=(const RefusingLoopbackPort&) = delete;

    int Port() const { return _port; }
    std::string Url(const std::string& path) const;

private:
    int _socket = -1;
    int _port = 0;
};

} // namespace TestSupport
