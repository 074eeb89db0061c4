/*
 * Runs HTTP requests side by side on one curl multi handle without blocking the caller. Start
 * either registers a transfer or queues an immediate failure, and Poll hands out both kinds of
 * result through the same list. While a transfer runs, curl calls back into its response to add
 * headers and body. Progress is made only inside Poll, so it must be called repeatedly; Wait
 * merely sleeps until there is something to do. Remove is the one place where a registered
 * transfer is detached and freed.
 */
#include "engine/io/CurlHttpTransport.h"

#include <algorithm>
#include <cctype>
#include <curl/curl.h>
#include <string>

namespace Engine {

// Everything one request needs until it finishes. Curl holds raw pointers to the response, the
// error buffer and the object itself, so it must stay at one address while the easy handle lives.
struct CurlHttpTransport::Transfer {
    HttpRequestId Id = 0;
    CURL* Easy = nullptr;
    curl_slist* RequestHeaders = nullptr;
    HttpResponse Response;
    char ErrorBuffer[CURL_ERROR_SIZE] = {};

    // The easy handle goes first because it still refers to the header list, which curl doesn't
    // copy.
    ~Transfer()
    {
        if (Easy != nullptr) curl_easy_cleanup(Easy);
        if (RequestHeaders != nullptr) curl_slist_free_all(RequestHeaders);
    }
};

namespace {

CURLM* Multi(void* handle)
{
    return static_cast<CURLM*>(handle);
}

void EnsureCurlInitialised()
{
    // A static initialiser runs once per process, however many transports are made.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
}

// Called for each chunk as it arrives, so the body grows by appending. Returning anything but the
// full byte count would make curl abort the transfer.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user)
{
    auto& body = static_cast<HttpResponse*>(user)->Body;
    body.insert(body.end(), data, data + size * count);
    return size * count;
}

std::string Trimmed(std::string text)
{
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
    // base() of the reverse search points just past the last non-space character, so only the tail
    // is erased.
    text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
    return text;
}

// Curl passes one complete header line per call. "Content-Type: text/html" with its line end is
// stored as "content-type" -> "text/html", so lookups must use lower-case names. The split is at
// the first colon, which keeps later colons in the value, and a repeated name overwrites the
// earlier value.
std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user)
{
    auto& headers = static_cast<HttpResponse*>(user)->Headers;
    std::string line(data, size * count);
    // Each status line starts a new response (redirects); keep only the last one's headers.
    if (line.starts_with("HTTP/")) headers.clear();
    else if (auto colon = line.find(':'); colon != std::string::npos) {
        std::string name = line.substr(0, colon);
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        headers[Trimmed(name)] = Trimmed(line.substr(colon + 1));
    }
    return size * count;
}

// Names under the reserved ".invalid" domain never resolve, so they fail here without a
// lookup: the game's default hosts use it to run offline without touching the network.
bool IsReservedInvalidHost(const std::string& url)
{
    CURLU* parsed = curl_url();
    if (parsed == nullptr) return false;
    bool reserved = false;
    char* host = nullptr;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK && host != nullptr) {
        std::string name(host);
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        // A fully qualified name may end in a dot; without this "host.invalid." would not match.
        if (!name.empty() && name.back() == '.') name.pop_back();
        // The leading dot matters: "api.invalid" matches but "notinvalid" doesn't.
        reserved = name == "invalid" || name.ends_with(".invalid");
        curl_free(host);
    }
    curl_url_cleanup(parsed);
    return reserved;
}

} // namespace

CurlHttpTransport::CurlHttpTransport()
{
    EnsureCurlInitialised();
    _multi = curl_multi_init();
}

// Each easy handle is detached and freed before the multi handle is cleaned up, the order curl
// requires. Unfinished requests are dropped without a result.
CurlHttpTransport::~CurlHttpTransport()
{
    while (!_transfers.empty()) Remove(_transfers.begin()->first);
    curl_multi_cleanup(Multi(_multi));
}

// Returns nothing about failure: a request that can't begin is queued and comes out of the next
// Poll under its id.
void CurlHttpTransport::Start(HttpRequestId id, const HttpRequest& request)
{
    auto transfer = std::make_unique<Transfer>();
    transfer->Id = id;
    if (IsReservedInvalidHost(request.Url)) {
        transfer->Response.Error = HttpErrorKind::NetworkError;
        transfer->Response.ErrorText = "Could not resolve host (reserved .invalid name): " + request.Url;
        _failedAtStart.emplace_back(id, std::move(transfer->Response));
        return;
    }
    transfer->Easy = curl_easy_init();
    CURL* easy = transfer->Easy;
    if (easy == nullptr || _multi == nullptr) {
        transfer->Response.Error = HttpErrorKind::NetworkError;
        transfer->Response.ErrorText = "Couldn't set up the HTTP transfer";
        _failedAtStart.emplace_back(id, std::move(transfer->Response));
        return;
    }
    curl_easy_setopt(easy, CURLOPT_URL, request.Url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are held to the same schemes as the first URL.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    // Keeps curl from using signals, which would affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    // 2.5 seconds becomes 2500. Negative values become 0, which curl takes as no time limit.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(0.0, request.TimeoutSeconds) * 1000.0));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->Response);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer->Response);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->ErrorBuffer);
    // Lets Poll get from a finished easy handle back to its Transfer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, static_cast<void*>(transfer.get()));
    for (const auto& [name, value] : request.Headers)
        transfer->RequestHeaders = curl_slist_append(transfer->RequestHeaders, (name + ": " + value).c_str());
    if (transfer->RequestHeaders != nullptr) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->RequestHeaders);

    if (CURLMcode added = curl_multi_add_handle(Multi(_multi), easy); added != CURLM_OK) {
        transfer->Response.Error = HttpErrorKind::NetworkError;
        transfer->Response.ErrorText = curl_multi_strerror(added);
        _failedAtStart.emplace_back(id, std::move(transfer->Response));
        return;
    }
    // Moving the unique_ptr doesn't move the Transfer, so the pointers given to curl above stay
    // valid.
    _transfers.emplace(id, std::move(transfer));
}

// Covers both running transfers and queued failures, so a cancelled id isn't reported by a later
// Poll. An unknown id changes nothing.
void CurlHttpTransport::Cancel(HttpRequestId id)
{
    Remove(id);
    std::erase_if(_failedAtStart, [id](const auto& entry) { return entry.first == id; });
}

void CurlHttpTransport::Remove(HttpRequestId id)
{
    auto it = _transfers.find(id);
    if (it == _transfers.end()) return;
    // Must come before the erase, which destroys the Transfer and with it the easy handle.
    curl_multi_remove_handle(Multi(_multi), it->second->Easy);
    _transfers.erase(it);
}

void CurlHttpTransport::Poll(Finished& finished)
{
    // Handed over before the early return, so they arrive even when no transfer is running.
    for (auto& entry : _failedAtStart) finished.push_back(std::move(entry));
    _failedAtStart.clear();
    if (_transfers.empty()) return;

    int running = 0;
    // Does whatever work is possible now and returns; finished transfers then show up as messages.
    curl_multi_perform(Multi(_multi), &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(_multi), &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        char* privateData = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &privateData);
        auto* transfer = reinterpret_cast<Transfer*>(privateData);
        HttpResponse& response = transfer->Response;
        if (CURLcode result = message->data.result; result != CURLE_OK) {
            response.Error = HttpErrorKind::NetworkError;
            // The buffer holds curl's detailed text when there is one; otherwise the general text
            // for the code is used.
            response.ErrorText = transfer->ErrorBuffer[0] != '\0' ? transfer->ErrorBuffer : curl_easy_strerror(result);
            curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &response.StatusCode);
        } else {
            curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &response.StatusCode);
            // To curl a 404 is a completed transfer, so it is turned into an error here. Its
            // headers and body are kept.
            if (response.StatusCode >= 400) {
                response.Error = HttpErrorKind::HttpError;
                response.ErrorText = "HTTP " + std::to_string(response.StatusCode);
            }
        }
        // Copied out first, because Remove destroys the transfer and also invalidates the curl
        // message.
        HttpRequestId id = transfer->Id;
        finished.emplace_back(id, std::move(response));
        Remove(id);
    }
}

// Blocks until a transfer has activity or the time runs out, but advances nothing itself. With no
// transfers it returns at once.
void CurlHttpTransport::Wait(int milliseconds)
{
    if (_transfers.empty()) return;
    int ready = 0;
    curl_multi_poll(Multi(_multi), nullptr, 0, milliseconds, &ready);
}

} // namespace Engine
