#pragma once
// Transfers over libcurl's multi interface: non-blocking, advanced by Poll on the main thread.
#include "engine/io/IHttpTransport.h"

#include <map>
#include <memory>

namespace Engine {

class CurlHttpTransport : public IHttpTransport {
public:
    CurlHttpTransport();
    ~CurlHttpTransport() override;
    CurlHttpTransport(const CurlHttpTransport&) = delete;
    CurlHttpTransport& operator=(const CurlHttpTransport&) = delete;

    void Start(HttpRequestId id, const HttpRequest& request) override;
    void Cancel(HttpRequestId id) override;
    void Poll(Finished& finished) override;
    void Wait(int milliseconds) override;

private:
    struct Transfer;

    void Remove(HttpRequestId id);

    void* _multi = nullptr; // CURLM, kept opaque so curl stays out of engine headers
    std::map<HttpRequestId, std::unique_ptr<Transfer>> _transfers;
    Finished _failedAtStart;
};

} // namespace Engine
