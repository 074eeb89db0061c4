/*
 * Drives Http with a scripted transport, so the poll on which each request completes is exact and
 * no network is involved. A test first queues answers by URL, then starts requests and polls, and
 * compares the text log that the completions write. The log fixes order as well as content.
 * Together the tests hold Http to one completion per request, delivered from a poll and not from
 * Get or Cancel.
 */
#include "engine/core/Log.h"
#include "engine/io/Http.h"
#include "engine/io/ScriptedHttpTransport.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Engine;

namespace {

class HttpScripted : public ::testing::Test {
protected:
    HttpScripted() : http(std::make_unique<ScriptedHttpTransport>())
    {
        // The cast is valid because the constructor has just handed Http this very type. Http owns
        // the object, and the pointer is only for scripting and inspection.
        transport = static_cast<ScriptedHttpTransport*>(&http.transport());
    }

    Http http;
    ScriptedHttpTransport* transport = nullptr;
    std::vector<std::string> log;

    // Builds a completion that logs name, error kind as a number, status and body. "a2:2:404:" is
    // thus request a2 with an HTTP error, status 404 and no body.
    HttpCompletion Record(const std::string& name)
    {
        // The name is captured by value because the completion runs long after Record has
        // returned.
        return [this, name](const HttpResponse& response) {
            log.push_back(name + ":" + std::to_string(static_cast<int>(response.Error)) + ":" +
                          std::to_string(response.StatusCode) + ":" + response.BodyText());
        };
    }
};

} // namespace

TEST_F(HttpScripted, CompletesOnThePollTheScriptSays)
{
    transport->EnqueueOk("http://cdn/config.json", "{\"a\":1}", 3);
    http.Get("http://cdn/config.json", Record("config"));
    EXPECT_EQ(http.pendingCount(), 1u);
    http.Poll();
    // OnPollInput counts as a poll too: it is the second of the three that the script asks for.
    http.OnPollInput();
    EXPECT_TRUE(log.empty());
    http.Poll();
    EXPECT_EQ(log, std::vector<std::string>{"config:0:200:{\"a\":1}"});
    EXPECT_EQ(http.pendingCount(), 0u);
    http.Poll();
    EXPECT_EQ(log.size(), 1u);
    ASSERT_EQ(transport->Started().size(), 1u);
    EXPECT_EQ(transport->Started()[0].TimeoutSeconds, 30.0);
}

TEST_F(HttpScripted, ResponsesQueuePerUrlAndUnscriptedUrlsFail)
{
    transport->EnqueueOk("http://a", "one");
    transport->EnqueueStatus("http://a", 404);
    transport->EnqueueNetworkError("http://b", "timed out", 2);
    http.Get("http://a", Record("a1"));
    http.Get("http://a", Record("a2"));
    http.Get("http://b", Record("b"));
    http.Get("http://c", Record("c"));
    http.Poll();
    EXPECT_EQ(log, (std::vector<std::string>{"a1:0:200:one", "a2:2:404:", "c:1:0:"}));
    http.Poll();
    EXPECT_EQ(log.back(), "b:1:0:");
}

TEST_F(HttpScripted, CancelCompletesOnceAsCancelled)
{
    transport->EnqueueOk("http://slow", "late", 5);
    HttpRequestId id = http.Get("http://slow", Record("slow"));
    EXPECT_TRUE(http.Cancel(id));
    // The request is already cancelled, so a second call reports that it had nothing to do.
    EXPECT_FALSE(http.Cancel(id));
    EXPECT_TRUE(log.empty()); // never from inside Cancel
    // Six polls go past the fifth, where the scripted answer was due, so a late second completion
    // would show up in the log.
    for (int i = 0; i < 6; ++i) http.Poll();
    EXPECT_EQ(log, std::vector<std::string>{"slow:3:0:"});
    EXPECT_EQ(transport->CancelledUrls(), std::vector<std::string>{"http://slow"});
    EXPECT_FALSE(http.Cancel(id));
    EXPECT_FALSE(http.Cancel(12345));
}

TEST_F(HttpScripted, CompletionsMayStartAndCancelRequests)
{
    transport->EnqueueOk("http://first", "1");
    transport->EnqueueOk("http://second", "2");
    transport->EnqueueOk("http://third", "3");
    HttpRequestId second = 0;
    // The id is captured by reference because it is assigned only after this lambda has been
    // created.
    http.Get("http://first", [&](const HttpResponse&) {
        log.push_back("first");
        http.Cancel(second);
        http.Get("http://third", Record("third"));
    });
    second = http.Get("http://second", Record("second"));
    http.Poll();
    // The cancellation and the new request both wait for the next poll, even though they were made
    // during this one.
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    http.Poll();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second:3:0:", "third:0:200:3"}));
}

TEST_F(HttpScripted, ThrowingCompletionIsLoggedAndOthersStillRun)
{
    transport->EnqueueOk("http://a", "");
    transport->EnqueueOk("http://b", "b");
    http.Get("http://a", [](const HttpResponse&) { throw std::runtime_error("boom"); });
    http.Get("http://b", Record("b"));
    // Capture starts before the poll, since that is where the completion throws.
    LogCapture capture;
    http.Poll();
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "[Http] Exception in a request completion: boom"));
    EXPECT_EQ(log, std::vector<std::string>{"b:0:200:b"});
}
