/*
 * Runs the SDK from Initialize to usable content against a local HTTP server, with real files in
 * the test's data folder. The fixture points the hosts at the server, each test adds routes and
 * then steps frames until the SDK reports the state it waits for. Request counts on the server
 * show what was fetched and what came from the cache.
 */
#include "engine/io/Application.h"
#include "engine/io/File.h"
#include "engine/render/ImageCodec.h"
#include "services/kestro/CrossPromo/CrossPromoData.h"
#include "tests/services/kestro/KestroFixture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/ScopedEnv.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace kestro;
using namespace KestroTesting;

namespace {

// The whole start-up over real sockets: configuration and content from a server on 127.0.0.1.
class KestroLoopback : public Engine::Testing::FrameDriver {
protected:
    KestroLoopback()
    {
        Engine::Application::SetPersistentDataPath(dataPath());
        ResetSdk();
        world().AddSystem(std::make_unique<Engine::Http>());
        // The server is a member and so already exists here. With these hosts the configuration is
        // asked for at /key/config.json and a file promo/game.png at /cdn/promo/game.png, which
        // are the routes the tests add.
        KestroSettings::SetHosts({server.Url(""), server.Url("/cdn"), server.Url("/test-cdn"), "https://privacy.invalid"});
    }
    ~KestroLoopback() override
    {
        // The destructor body runs before the members are destroyed, so the server is still there
        // when the SDK's run ends.
        ResetSdk();
        Engine::Application::SetPersistentDataPath("");
    }

    bool RunFramesUntil(const std::function<bool()>& done)
    {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Asked once more, so a condition that came true in the last step counts even if the time
        // is up.
        return done();
    }

    TestSupport::ScopedEnv noProxy{"no_proxy", "*"};
    TestSupport::ScopedEnv noProxyUpper{"NO_PROXY", "*"};
    TestSupport::LoopbackHttpServer server;
};

} // namespace

TEST_F(KestroLoopback, ConfigurationAndContentArriveAndTheCrossPromotionIsReady)
{
    // A real picture of 3 by 2 pixels at four bytes each, 24 bytes in all, because the test later
    // checks the width of the decoded frame.
    Engine::Image image{3, 2, std::vector<std::uint8_t>(3 * 2 * 4, 90)};
    const auto png = Engine::ImageCodec::EncodePng(image);
    ConfigDocument document;
    document.networks = "[" + Network(1, 2, "vendorads", "video", "1") + "]";
    // The two entries share the ending "game"; the test expects one promotion, with the still
    // picture attached as its StaticFrame.
    document.content = R"([{"name":"crosspromo_game","type":"video","file":"promo/game.mp4","url":"https://store/game","limit":"2","filets":"3","metats":"3"},)"
                       R"({"name":"crosspromostatic_game","type":"image","file":"promo/game.png","url":"","filets":"3","metats":"3"}])";
    server.AddRoute("/key/config.json", {200, document.Text(), {}});
    server.AddRoute("/cdn/promo/game.png", {200, std::string(png.begin(), png.end()), {}});

    std::vector<bool> results;
    Kestro::OnInitializationCompleted().Add([&](bool success) { results.push_back(success); });
    Kestro::Initialize("key", false);
    // Waits for the cross promotion and not for the initialization event, which can come while
    // content is still downloading.
    ASSERT_TRUE(RunFramesUntil([] { return Kestro::CrossPromoInitialized(); }));

    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(server.RequestCount("/cdn/promo/game.png"), 1);
    // The video file has no route, and the cross promotion becomes ready without asking for it.
    EXPECT_EQ(server.RequestCount("/cdn/promo/game.mp4"), 0);
    const auto still = Kestro::GetAsset("crosspromostatic_game");
    ASSERT_TRUE(still.has_value());
    EXPECT_EQ(still->Bytes, png);
    EXPECT_TRUE(Engine::File::Exists(dataPath() + "/KestroData.dat"));
    const auto promo = Kestro::GetPromoData();
    ASSERT_NE(promo, nullptr);
    // Handing out the promotion already counts as a show, so the first call leaves the counter at
    // 1.
    EXPECT_EQ(promo->ShowCounter(), 1);
    ASSERT_NE(promo->StaticFrame, nullptr);
    EXPECT_EQ(promo->StaticFrame->width(), 3);
}

TEST_F(KestroLoopback, SecondRunDownloadsNothingNewAndWorksFromTheBackupWhenTheHostIsGone)
{
    ConfigDocument document;
    document.content = R"([{"name":"pic","type":"image","file":"pic.png","url":"","filets":"1"}])";
    server.AddRoute("/key/config.json", {200, document.Text(), {}});
    server.AddRoute("/cdn/pic.png", {200, "not really a png", {}});
    Kestro::Initialize("key", false);
    // The content manager can be ready before its files have arrived, so the asset itself is
    // awaited too.
    ASSERT_TRUE(RunFramesUntil([] { return Kestro::IsContentManagerReady() && Kestro::GetAsset("pic").has_value(); }));

    // Next run: the configuration host refuses, the backup and the cache serve.
    ResetSdk();
    TestSupport::RefusingLoopbackPort refusing;
    // Only the configuration host refuses. The content host stays up, so a second download of the
    // picture would raise the request count checked at the end.
    KestroSettings::SetHosts({refusing.Url(""), server.Url("/cdn"), server.Url("/test-cdn"), ""});
    bool ready = false;
    // Added after the reset, which would have dropped it.
    Kestro::OnContentDownloaded().Add([&] { ready = true; });
    Kestro::Initialize("key", false);
    ASSERT_TRUE(RunFramesUntil([&] { return ready; }));
    EXPECT_TRUE(Kestro::Initialized());
    EXPECT_EQ(server.RequestCount("/cdn/pic.png"), 1);
}
