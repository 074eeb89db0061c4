/*
 * Serves scripted HTTP responses over real loopback sockets. One accept thread polls the listener
 * and starts a worker for each connection it accepts; the worker reads the request head, looks up
 * its path, waits if the route is held, then answers and closes. Routes, request counts, releases
 * and the stop flag are shared with the test's thread under one mutex, and one condition variable
 * wakes the held workers. Stop joins the accept thread, which has joined the workers before it
 * ends.
 */
#include "tests/support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace TestSupport {
namespace {

constexpr int PollMilliseconds = 20;
constexpr std::size_t MaxRequestBytes = 64 * 1024;

// A TCP socket bound to 127.0.0.1 on a port the OS picks; returns the port.
int BindLoopback(int& socketOut)
{
    socketOut = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socketOut < 0) throw std::runtime_error("Couldn't create a socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (::bind(socketOut, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("Couldn't bind a loopback socket");
    // The length goes in as the size of the buffer. The call fills in the port the OS chose in
    // place of the zero above, in network byte order, hence ntohs.
    socklen_t length = sizeof address;
    ::getsockname(socketOut, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

const char* Reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

// Reads until the end of the request head; empty on timeout, close or oversize.
std::string ReadRequestHead(int connection)
{
    std::string request;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < MaxRequestBytes) {
        if (std::chrono::steady_clock::now() > deadline) return {};
        pollfd entry{connection, POLLIN, 0};
        // A timeout goes round again, so the deadline is checked about every 20 ms even while the
        // client sends nothing.
        if (::poll(&entry, 1, PollMilliseconds) <= 0) continue;
        char buffer[4096];
        ssize_t count = ::recv(connection, buffer, sizeof buffer, 0);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return {};
        request.append(buffer, static_cast<std::size_t>(count));
    }
    return request;
}

void SendAll(int connection, const std::string& data)
{
    std::size_t sent = 0;
    while (sent < data.size()) {
        // Without MSG_NOSIGNAL, writing to a connection the client has closed would raise SIGPIPE
        // and end the test process. A send may take only part of the data, so the loop continues
        // from what was sent.
        ssize_t count = ::send(connection, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return;
        sent += static_cast<std::size_t>(count);
    }
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer()
{
    _port = BindLoopback(_listener);
    if (::listen(_listener, MaxConnections) != 0) throw std::runtime_error("Couldn't listen on a loopback socket");
    // Started last, because AcceptLoop reads the listener at once.
    _acceptThread = std::thread([this] { AcceptLoop(); });
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    Stop();
}

void LoopbackHttpServer::AddRoute(const std::string& path, Route route)
{
    std::lock_guard lock(_mutex);
    _routes[path] = std::move(route);
}

// A release is remembered: a request for the path that arrives later does not wait either.
void LoopbackHttpServer::Release(const std::string& path)
{
    std::lock_guard lock(_mutex);
    _released[path] = true;
    _changed.notify_all();
}

std::string LoopbackHttpServer::Url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

int LoopbackHttpServer::RequestCount(const std::string& path) const
{
    std::lock_guard lock(_mutex);
    auto it = _requestCounts.find(path);
    return it == _requestCounts.end() ? 0 : it->second;
}

void LoopbackHttpServer::Stop()
{
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        _changed.notify_all();
    }
    // The thread polls the listener, so it must end before the descriptor is closed. The joinable
    // and -1 checks let the destructor run after an explicit Stop.
    if (_acceptThread.joinable()) _acceptThread.join();
    if (_listener >= 0) {
        ::close(_listener);
        _listener = -1;
    }
}

void LoopbackHttpServer::AcceptLoop()
{
    const auto stopAt = std::chrono::steady_clock::now() + MaxLifetime;
    while (std::chrono::steady_clock::now() < stopAt && static_cast<int>(_workers.size()) < MaxConnections) {
        {
            std::lock_guard lock(_mutex);
            if (_stopping) break;
        }
        pollfd entry{_listener, POLLIN, 0};
        if (::poll(&entry, 1, PollMilliseconds) <= 0) continue;
        int connection = ::accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        _workers.emplace_back([this, connection] { Serve(connection); });
    }
    {
        // However the loop ended, held workers are woken here; otherwise the joins below could
        // wait out MaxHold. Reaching MaxConnections therefore ends the holds too.
        std::lock_guard lock(_mutex);
        _stopping = true;
        _changed.notify_all();
    }
    for (std::thread& worker : _workers) worker.join();
}

void LoopbackHttpServer::Serve(int connection)
{
    std::string request = ReadRequestHead(connection);
    // "GET /path HTTP/1.1"
    std::string path;
    if (auto firstSpace = request.find(' '); firstSpace != std::string::npos) {
        auto secondSpace = request.find(' ', firstSpace + 1);
        // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so this takes 2 characters from 4:
        // "/a". A query string stays part of the path.
        path = request.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    }
    Route route{404, "not found", {}, false};
    {
        std::unique_lock lock(_mutex);
        // Counted before any hold, so a test can see through RequestCount that a held request has
        // arrived.
        ++_requestCounts[path];
        // Copied, so the response can be built and sent without the lock.
        if (auto it = _routes.find(path); it != _routes.end()) route = it->second;
        if (route.Held)
            _changed.wait_for(lock, MaxHold, [&] { return _stopping || _released[path]; });
    }
    if (!request.empty()) {
        std::string response = "HTTP/1.1 " + std::to_string(route.Status) + " " + Reason(route.Status) + "\r\n";
        response += "Content-Length: " + std::to_string(route.Body.size()) + "\r\n";
        response += "Connection: close\r\n";
        for (const auto& [name, value] : route.Headers) response += name + ": " + value + "\r\n";
        response += "\r\n" + route.Body;
        SendAll(connection, response);
    }
    ::shutdown(connection, SHUT_RDWR);
    ::close(connection);
}

RefusingLoopbackPort::RefusingLoopbackPort()
{
    // Keeping the socket bound for the object's life keeps the port from being given to a listener
    // elsewhere.
    _port = BindLoopback(_socket);
}

RefusingLoopbackPort::~RefusingLoopbackPort()
{
    if (_socket >= 0) ::close(_socket);
}

std::string RefusingLoopbackPort::Url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

} // namespace TestSupport
