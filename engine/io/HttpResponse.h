#pragma once
// What an HTTP request asks for and what it ends with.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

enum class HttpErrorKind {
    None,         // a response with a status below 400
    NetworkError, // no response: refused, unreachable, timed out, malformed
    HttpError,    // a response with status 400 or above
    Cancelled,
};

struct HttpRequest {
    std::string Url;
    double TimeoutSeconds = 30.0; // whole request, connection included; 0 means none
    std::vector<std::pair<std::string, std::string>> Headers;
};

struct HttpResponse {
    long StatusCode = 0; // 0 when no response arrived
    std::vector<std::uint8_t> Body;
    std::map<std::string, std::string> Headers; // names in lower case; the last of repeated names
    HttpErrorKind Error = HttpErrorKind::None;
    std::string ErrorText;

    bool Succeeded() const { return Error == HttpErrorKind::None; }
    std::string BodyText() const { return {Body.begin(), Body.end()}; }
};

using HttpRequestId = std::uint64_t;
using HttpCompletion = std::function<void(const HttpResponse&)>;

} // namespace Engine
