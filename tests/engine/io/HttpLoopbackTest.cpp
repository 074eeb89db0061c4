/*
 * Runs Http with its default transport against a small server on the loopback interface, so real
 * sockets, timeouts and refused connections are covered. A request started with Get makes progress
 * only while the test polls, and its completion stores the response in a local variable that the
 * test waits for. Routes can hold their answer until Release, which lets a test fix the order of
 * events without sleeping. Hosts under .invalid are the exception, as they fail without reaching a
 * server.
 */
#include "engine/io/Http.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/ScopedEnv.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>

using namespace Engine;
using TestSupport::LoopbackHttpServer;

namespace {

class HttpLoopback : public ::testing::Test {
protected:
    // Loopback requests must never be sent to a proxy.
    TestSupport::ScopedEnv noProxy{"no_proxy", "*"};
    // Both spellings are set because programs differ in which one they read.
    TestSupport::ScopedEnv noProxyUpper{"NO_PROXY", "*"};
    // Declared before http and therefore destroyed after it, so the server is still there while
    // http shuts down.
    LoopbackHttpServer server;
    Http http;

    // Polls like frames until done() holds; bounded so a broken transfer fails the test.
    bool PollUntil(const std::function<bool()>& done)
    {
        // The steady clock can't jump when the system time is changed, so the 15 second limit
        // holds.
        auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (std::chrono::steady_clock::now() < giveUp) {
            http.Poll();
            if (done()) return true;
            // Waits for up to 10 ms of transport activity, so the loop doesn't spin at full speed
            // between polls.
            http.transport().Wait(10);
        }
        return false;
    }
};

} // namespace

TEST_F(HttpLoopback, OkResponseCarriesStatusBodyAndHeaders)
{
    // The body is 10 characters long, which is the content-length checked below.
    server.AddRoute("/config.json", {200, "{\"ads\": 3}", {{"X-Content-Version", "17"}}});
    std::optional<HttpResponse> result;
    http.Get(server.Url("/config.json"), [&](const HttpResponse& response) { result = response; });
    ASSERT_TRUE(PollUntil([&] { return result.has_value(); }));
    EXPECT_EQ(result->Error, HttpErrorKind::None);
    EXPECT_TRUE(result->Succeeded());
    EXPECT_EQ(result->StatusCode, 200);
    EXPECT_EQ(result->BodyText(), "{\"ads\": 3}");
    // Header names are looked up in lower case, although the route sends "X-Content-Version".
    EXPECT_EQ(result->Headers["x-content-version"], "17");
    EXPECT_EQ(result->Headers["content-length"], "10");
}

TEST_F(HttpLoopback, NotFoundIsAnHttpError)
{
    std::optional<HttpResponse> result;
    // No route is registered for this path, so the server answers 404. An HTTP error still
    // delivers its status and body to the completion.
    http.Get(server.Url("/missing"), [&](const HttpResponse& response) { result = response; });
    ASSERT_TRUE(PollUntil([&] { return result.has_value(); }));
    EXPECT_EQ(result->Error, HttpErrorKind::HttpError);
    EXPECT_EQ(result->StatusCode, 404);
    EXPECT_EQ(result->ErrorText, "HTTP 404");
    EXPECT_EQ(result->BodyText(), "not found");
}

TEST_F(HttpLoopback, RefusedConnectionIsANetworkError)
{
    TestSupport::RefusingLoopbackPort refusing;
    std::optional<HttpResponse> result;
    http.Get(refusing.Url("/config.json"), [&](const HttpResponse& response) { result = response; });
    ASSERT_TRUE(PollUntil([&] { return result.has_value(); }));
    EXPECT_EQ(result->Error, HttpErrorKind::NetworkError);
    // No response ever arrived, so there is no status to report and it stays 0.
    EXPECT_EQ(result->StatusCode, 0);
    EXPECT_FALSE(result->ErrorText.empty());
}

TEST_F(HttpLoopback, TwoDownloadsAtOnceFinishInEitherOrder)
{
    // Both release orders are tried, so the result can't depend on the order in which the requests
    // were started.
    for (bool releaseSecondFirst : {true, false}) {
        // A new server for each pass starts with request counts of zero, which the wait below
        // relies on.
        LoopbackHttpServer downloads;
        // The last field, true, holds the answer back until Release is called for the path.
        downloads.AddRoute("/a.dat", {200, "first file", {}, true});
        downloads.AddRoute("/b.dat", {200, "second file", {}, true});
        std::vector<std::string> finished;
        auto record = [&](const HttpResponse& response) { finished.push_back(response.BodyText()); };
        http.Get(downloads.Url("/a.dat"), record);
        http.Get(downloads.Url("/b.dat"), record);
        // Both are in flight before either answers.
        ASSERT_TRUE(PollUntil([&] { return downloads.RequestCount("/a.dat") == 1 && downloads.RequestCount("/b.dat") == 1; }));
        EXPECT_TRUE(finished.empty());

        downloads.Release(releaseSecondFirst ? "/b.dat" : "/a.dat");
        // The first completion must be in before the second answer is released. Otherwise both
        // could arrive in one poll and the order would prove nothing.
        ASSERT_TRUE(PollUntil([&] { return finished.size() == 1; }));
        downloads.Release(releaseSecondFirst ? "/a.dat" : "/b.dat");
        ASSERT_TRUE(PollUntil([&] { return finished.size() == 2; }));
        if (releaseSecondFirst) EXPECT_EQ(finished, (std::vector<std::string>{"second file", "first file"}));
        else EXPECT_EQ(finished, (std::vector<std::string>{"first file", "second file"}));
    }
}

TEST_F(HttpLoopback, TimeoutAndCancelEndHeldRequests)
{
    server.AddRoute("/held", {200, "never in time", {}, true});
    std::optional<HttpResponse> timedOut;
    std::optional<HttpResponse> cancelled;
    // Only this request has the short limit of 0.2 seconds. The second one keeps the default, so
    // it ends through Cancel and not through its own timeout.
    http.Get(server.Url("/held"), [&](const HttpResponse& response) { timedOut = response; }, 0.2);
    HttpRequestId id = http.Get(server.Url("/held"), [&](const HttpResponse& response) { cancelled = response; });
    // Waits until the server has seen both requests, so that Cancel hits a transfer in progress
    // and not one still waiting to start.
    ASSERT_TRUE(PollUntil([&] { return server.RequestCount("/held") == 2; }));
    EXPECT_TRUE(http.Cancel(id));
    ASSERT_TRUE(PollUntil([&] { return timedOut.has_value() && cancelled.has_value(); }));
    EXPECT_EQ(timedOut->Error, HttpErrorKind::NetworkError);
    EXPECT_NE(timedOut->ErrorText.find("timed out"), std::string::npos) << timedOut->ErrorText;
    EXPECT_EQ(cancelled->Error, HttpErrorKind::Cancelled);
    server.Release("/held");
}

TEST_F(HttpLoopback, ReservedInvalidHostsFailWithoutALookup)
{
    // The check must ignore letter case and a trailing dot, and must also match the bare name
    // "invalid".
    for (const char* url : {"https://config.invalid/app.json", "http://CONTENT.INVALID./x", "http://invalid/"}) {
        std::optional<HttpResponse> result;
        http.Get(url, [&](const HttpResponse& response) { result = response; });
        // A single poll has to be enough. A real name lookup would normally take longer, so
        // completion here shows that none was waited for.
        http.Poll();
        ASSERT_TRUE(result.has_value()) << url << " must fail on the first poll";
        EXPECT_EQ(result->Error, HttpErrorKind::NetworkError);
        EXPECT_NE(result->ErrorText.find("reserved .invalid name"), std::string::npos);
    }
}
