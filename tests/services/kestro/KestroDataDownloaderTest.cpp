/*
 * Checks that the downloader reports the outcome of each download to its subscribers, first with
 * scripted answers and then over real sockets. Both fixtures subscribe in their constructor and
 * collect what arrives in finished. The tests start downloads, step frames until enough results
 * are there, and then look at the id, success flag and bytes.
 */
#include "engine/core/GameObject.h"
#include "services/kestro/Utils/KestroDataDownloader.h"
#include "tests/services/kestro/KestroFixture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/ScopedEnv.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace kestro;
using Engine::LogLevel;
using KestroTesting::KestroFixture;
using Utils::DownloadedData;

namespace {

class KestroDataDownloaderTest : public KestroFixture {
protected:
    KestroDataDownloaderTest()
    {
        // The base constructor has already reset the SDK at this point; subscribing before that
        // reset would lose the subscription.
        Kestro::DataDownloader()->OnDataDownloadCompleted().Add([this](const DownloadedData& data) { finished.push_back(data); });
    }
    std::vector<DownloadedData> finished;
};

} // namespace

TEST_F(KestroDataDownloaderTest, IsOnePersistentObject)
{
    auto* downloader = Kestro::DataDownloader();
    EXPECT_EQ(Kestro::DataDownloader(), downloader);
    EXPECT_EQ(downloader->gameObject()->name(), "[KestroDataDownloader]");
    EXPECT_EQ(downloader->gameObject()->scene(), &world().persistentScene());
}

TEST_F(KestroDataDownloaderTest, TwoDownloadsReachEverySubscriberInTheOrderTheyFinish)
{
    // The download started first gets the longer delay, 3 against 1, so the finishing order is the
    // reverse of the starting order and finished[0] must be "fast".
    transport().EnqueueOk("http://host/slow", "slow", 3);
    transport().EnqueueOk("http://host/fast", "fast", 1);
    Kestro::DataDownloader()->Download("slow", "http://host/slow");
    Kestro::DataDownloader()->Download("fast", "http://host/fast");
    RunUntil([&] { return finished.size() == 2; }, 10);
    ASSERT_EQ(finished.size(), 2u);
    EXPECT_EQ(finished[0].DataId, "fast");
    EXPECT_EQ(finished[1].DataId, "slow");
    EXPECT_TRUE(finished[1].Success);
    EXPECT_EQ(finished[1].Data, (std::vector<std::uint8_t>{'s', 'l', 'o', 'w'}));
}

TEST_F(KestroDataDownloaderTest, HttpErrorStatusFailsWithNoData)
{
    transport().EnqueueStatus("http://host/missing", 404);
    Kestro::DataDownloader()->Download("x", "http://host/missing");
    RunUntil([&] { return !finished.empty(); }, 10);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_FALSE(finished[0].Success);
    // A failed download carries an empty optional, which a subscriber can tell apart from a file
    // of zero bytes.
    EXPECT_FALSE(finished[0].Data.has_value());
    EXPECT_TRUE(HasSdkLine(LogLevel::Error, "error occurred while downloading: HTTP 404"));
}

// Real sockets on 127.0.0.1: the curl transport with a server the test starts.
class KestroDataDownloaderLoopback : public Engine::Testing::FrameDriver {
protected:
    KestroDataDownloaderLoopback()
    {
        // Reset drops subscribers, so it has to come before the Add below.
        KestroTesting::ResetSdk();
        world().AddSystem(std::make_unique<Engine::Http>());
        Kestro::DataDownloader()->OnDataDownloadCompleted().Add([this](const DownloadedData& data) { finished.push_back(data); });
    }
    ~KestroDataDownloaderLoopback() override { KestroTesting::ResetSdk(); }

    bool WaitForDownloads(std::size_t count)
    {
        // Real sockets advance with wall-clock time and not with frames, so the limit is 15
        // seconds instead of a frame count.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (finished.size() < count && std::chrono::steady_clock::now() < giveUp) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return finished.size() >= count;
    }

    // curl skips any configured proxy when no_proxy is "*", and the loopback requests must go
    // straight to the server. Being members, both variables are set before the constructor body
    // creates the Http system.
    TestSupport::ScopedEnv noProxy{"no_proxy", "*"};
    TestSupport::ScopedEnv noProxyUpper{"NO_PROXY", "*"};
    std::vector<DownloadedData> finished;
};

TEST_F(KestroDataDownloaderLoopback, ServedNotFoundAndRefused)
{
    TestSupport::LoopbackHttpServer server;
    TestSupport::RefusingLoopbackPort refusing;
    server.AddRoute("/a.png", {200, "PNGDATA", {}});
    Kestro::DataDownloader()->Download("a", server.Url("/a.png"));
    // No route exists for this path, so it covers a server that answers without the file, while
    // the refusing port covers no connection at all.
    Kestro::DataDownloader()->Download("missing", server.Url("/missing.png"));
    Kestro::DataDownloader()->Download("refused", refusing.Url("/config.json"));
    ASSERT_TRUE(WaitForDownloads(3));
    // Three real downloads may finish in any order, so the results are looked up by id and not by
    // position.
    std::map<std::string, DownloadedData> byId;
    for (const auto& data : finished)
        byId[data.DataId] = data;
    EXPECT_TRUE(byId["a"].Success);
    EXPECT_EQ(byId["a"].Data->size(), 7u);
    EXPECT_FALSE(byId["missing"].Success);
    EXPECT_FALSE(byId["refused"].Success);
    EXPECT_FALSE(byId["refused"].Data.has_value());
}
