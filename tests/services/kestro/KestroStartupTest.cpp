/*
 * Follows the SDK from Initialize to its completion event for good, missing, empty and malformed
 * configurations, and checks the queries around it. A test queues the host's answer, may store a
 * backup first, and calls StartAndWait, which steps frames until the event arrives. It then
 * compares the results, the stored backup and the log. The later tests cover content events, debug
 * mode, log switches, metadata and the privacy dialog.
 */
#include "engine/io/Prefs.h"
#include "services/kestro/Config/ConfigurationBackup.h"
#include "tests/services/kestro/KestroFixture.h"

#include <gtest/gtest.h>

using namespace kestro;
using namespace KestroTesting;
using Engine::LogLevel;

namespace {

class KestroStartup : public KestroFixture {
protected:
    KestroStartup()
    {
        Kestro::OnInitializationCompleted().Add([this](bool success) { results.push_back(success); });
    }

    // The answer has to be queued before this call, since the request goes out during the wait.
    // Any further subscriber must also be added earlier, or it may miss events raised on the way.
    void StartAndWait()
    {
        Kestro::Initialize("key", false);
        ASSERT_TRUE(RunUntil([this] { return !results.empty(); }, 10));
    }

    std::vector<bool> results;
};

const std::string Good = ConfigDocument{"[" + Network(1, 1, "vendorads", "interstitial", "1") + "]", "[" + Meta("show_type", "1") + "]", "", "1"}.Text();

} // namespace

TEST_F(KestroStartup, DownloadedConfigurationIsParsedAndBackedUp)
{
    transport().EnqueueOk(ConfigUrl(), Good);
    StartAndWait();
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(Kestro::Initialized());
    EXPECT_TRUE(KestroAdsManager::Initialized());
    // After a successful start the key is the app_id from the document, not the "key" passed to
    // Initialize.
    EXPECT_EQ(Kestro::AppKey(), "app");
    EXPECT_TRUE(Kestro::IsAdTypeSupported("interstitial"));
    EXPECT_TRUE(Kestro::IsAdNetworkSupported("vendorads"));
    // The backup holds the received text unchanged, so it can be compared with the document
    // directly.
    EXPECT_EQ(Config::ConfigurationBackup::GetLastSavedConfig(), Good);
    EXPECT_TRUE(HasSdkLine(LogLevel::Info, "Downloading from: " + ConfigUrl()));
    EXPECT_TRUE(HasSdkLine(LogLevel::Info, "successfully initialized"));
}

TEST_F(KestroStartup, FailedDownloadFallsBackToTheBackupAndKeepsIt)
{
    Config::ConfigurationBackup::SubmitConfig(Good);
    transport().EnqueueNetworkError(ConfigUrl(), "Could not resolve host: config.invalid");
    StartAndWait();
    // A start from the backup counts as a success; only the log tells that the download failed.
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(Kestro::Initialized());
    EXPECT_EQ(Config::ConfigurationBackup::GetLastSavedConfig(), Good);
    EXPECT_TRUE(HasSdkLine(LogLevel::Error, "error occurred while downloading: Could not resolve host: config.invalid"));
    EXPECT_TRUE(HasSdkLine(LogLevel::Info, "Couldn't download config file, trying to reach a backup"));
}

TEST_F(KestroStartup, NoConfigurationAndNoBackupFailsOnceAndLeavesAdsOff)
{
    transport().EnqueueStatus(ConfigUrl(), 404);
    StartAndWait();
    // The extra steps would bring out a second completion event, which the comparison below would
    // catch.
    Step(3);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(Kestro::Initialized());
    EXPECT_FALSE(KestroAdsManager::Initialized());
    // The plain ads manager runs as the fallback even though no configuration was found.
    EXPECT_TRUE(Ads::AdsManager::Initialized());
    EXPECT_TRUE(HasSdkLine(LogLevel::Error, "couldn't download any config. default behaviour is enabled."));
    EXPECT_TRUE(HasSdkLine(LogLevel::Error, "kestro plugin is not initialized! Call Kestro.Initialize first."));
    // Without a configuration the caller's default comes back, here 60.
    EXPECT_EQ(Kestro::GetMetadataValue<int>("interstitial_first_boot", 60), 60);
}

// An answer without a body brought no configuration: it counts as a failed download.
TEST_F(KestroStartup, EmptyBodyFallsBackToTheBackup)
{
    Config::ConfigurationBackup::SubmitConfig(Good);
    transport().EnqueueOk(ConfigUrl(), "");
    StartAndWait();
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(HasSdkLine(LogLevel::Info, "Couldn't download config file, trying to reach a backup"));
    EXPECT_EQ(Config::ConfigurationBackup::GetLastSavedConfig(), Good);
}

TEST_F(KestroStartup, BodyThatIsNotJsonFailsEvenWithABackup)
{
    Config::ConfigurationBackup::SubmitConfig(Good);
    // The host did answer, so this is not a failed download: the start fails without turning to
    // the stored backup, and the backup is left as it was.
    transport().EnqueueOk(ConfigUrl(), "<html>captive portal</html>");
    StartAndWait();
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(Config::ConfigurationBackup::GetLastSavedConfig(), Good);
}

TEST_F(KestroStartup, UnparsableDocumentStillReplacesTheBackup)
{
    ConfigDocument bad;
    // The document stays valid JSON and only the conversion of this timestamp fails. That is late
    // enough for the text to have been saved, so unlike a body that is not JSON it replaces the
    // good backup.
    bad.configTs = "yesterday";
    transport().EnqueueOk(ConfigUrl(), bad.Text());
    StartAndWait();
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(Kestro::Initialized());
    EXPECT_EQ(Config::ConfigurationBackup::GetLastSavedConfig(), bad.Text());
    EXPECT_TRUE(HasSdkLine(LogLevel::Error, "timestamps parser error: Input string was not in a correct format."));
    EXPECT_TRUE(HasSdkLine(LogLevel::Error, "couldn't parse configuration json object!"));
    // The partly read configuration has no metadata.
    EXPECT_EQ(Kestro::AppKey(), "app");
    EXPECT_FALSE(Kestro::HasMetadataKey("show_type"));
}

TEST_F(KestroStartup, EmptyContentListRaisesContentAndCrossPromoBeforeInitializationCompleted)
{
    std::vector<std::string> order;
    Kestro::OnContentDownloaded().Add([&] { order.push_back("content"); });
    Kestro::OnCrossPromoReady().Add([&] { order.push_back("crosspromo"); });
    Kestro::OnInitializationCompleted().Add([&](bool) { order.push_back("initialized"); });
    ConfigDocument document;
    // An empty list leaves nothing to download, so the content and cross-promotion events are
    // raised during start-up, ahead of the completion event.
    document.content = "[]";
    transport().EnqueueOk(ConfigUrl(), document.Text());
    StartAndWait();
    EXPECT_EQ(order, (std::vector<std::string>{"content", "crosspromo", "initialized"}));
    EXPECT_TRUE(Kestro::IsContentManagerReady());
    // The ready event was raised, yet there is no promotion to offer, so this stays false.
    EXPECT_FALSE(Kestro::CrossPromoInitialized());
}

TEST_F(KestroStartup, ContentManagerIsReadyWhileItsDownloadsAreStillRunning)
{
    int contentRaised = 0;
    Kestro::OnContentDownloaded().Add([&] { ++contentRaised; });
    ConfigDocument document;
    document.content = R"([{"name":"pic","type":"image","file":"pic.png","url":"https://target"}])";
    transport().EnqueueOk(ConfigUrl(), document.Text());
    // A delay of 50 is far beyond the limit of 10 in StartAndWait, so the picture is still on its
    // way when the start completes.
    transport().EnqueueOk(ContentUrl("pic.png"), "not a picture", 50);
    StartAndWait();
    EXPECT_TRUE(Kestro::Initialized());
    EXPECT_TRUE(Kestro::IsContentManagerReady());
    // Being ready means that the list is known; the event waits for the files.
    EXPECT_EQ(contentRaised, 0);
    ASSERT_TRUE(RunUntil([&] { return contentRaised == 1; }, 100));
    // The bytes are no picture, but the asset is available all the same.
    EXPECT_TRUE(Kestro::GetAsset("pic").has_value());
}

TEST_F(KestroStartup, DebugModeTakesTheKeyAsTheWholeUrlAndUsesTheTestHost)
{
    transport().EnqueueOk("http://127.0.0.1:1/custom.json", Good);
    // With debug mode on, the first argument is the complete address and no host or file name is
    // added to it.
    Kestro::Initialize("http://127.0.0.1:1/custom.json", true);
    ASSERT_TRUE(RunUntil([this] { return !results.empty(); }, 10));
    EXPECT_TRUE(Kestro::Initialized());
    // Debug mode also switches file addresses from content.invalid to the test content host.
    EXPECT_EQ(Kestro::GetUrlFromFilePath("promo/a.png"), "http://content-test.invalid/promo/a.png");
}

TEST_F(KestroStartup, QueriesBeforeTheConfigurationGiveNeutralAnswers)
{
    // An id of -1 with an empty name is the answer for no network.
    EXPECT_EQ(Kestro::NextAdNetworkForType("video"), (AdsNetworks::SupportedAdsNetwork{-1, ""}));
    EXPECT_FALSE(Kestro::IsAdTypeSupported("video"));
    EXPECT_EQ(Kestro::GetPromoData(), nullptr);
    EXPECT_FALSE(Kestro::GetAsset("x").has_value());
    EXPECT_EQ(Kestro::AppKey(), "");
    EXPECT_TRUE(HasSdkLine(LogLevel::Error, "Couldn't access CrossPromoManager, probably Kestro is not initialized!"));
    // File addresses depend only on the host settings, so they work before any configuration.
    EXPECT_EQ(Kestro::GetUrlFromFilePath("a.png"), "http://content.invalid/a.png");
}

TEST_F(KestroStartup, SwitchedOffInfosLeaveOnlyErrors)
{
    // Switched off before the start, so the lines written during start-up are suppressed too.
    Kestro::SetEnableInfoLogs(false);
    transport().EnqueueStatus(ConfigUrl(), 500);
    StartAndWait();
    EXPECT_TRUE(SdkLines(LogLevel::Info).empty());
    EXPECT_FALSE(SdkLines(LogLevel::Error).empty());
    // Counted before errors are switched off. GetPromoData logs an error when no configuration was
    // loaded, so an unchanged count shows that the switch works.
    const auto errors = SdkLines(LogLevel::Error).size();
    Kestro::SetEnableErrorLogs(false);
    Kestro::GetPromoData();
    EXPECT_EQ(SdkLines(LogLevel::Error).size(), errors);
}

TEST_F(KestroStartup, SetMetadataValueReplacesTheFirstEntryOrAppends)
{
    Kestro::SetMetadataValue("a", "1"); // no configuration yet: nothing happens
    EXPECT_FALSE(Kestro::HasMetadataKey("a"));
    // The key "a" appears twice, with 1 and 2. Setting it to 7 changes the first entry, which is
    // also the one a lookup finds, while "b" has no entry and is appended.
    transport().EnqueueOk(ConfigUrl(), ConfigDocument{"[]", "[" + Meta("a", "1") + "," + Meta("a", "2") + "]", "", "1"}.Text());
    StartAndWait();
    Kestro::SetMetadataValue("a", "7");
    Kestro::SetMetadataValue("b", "8");
    EXPECT_EQ(Kestro::GetMetadataValue<int>("a", 0), 7);
    EXPECT_EQ(Kestro::GetMetadataValue<int>("b", 0), 8);
}

TEST_F(KestroStartup, PrivacyNoticeGoesThroughTheDialogAndItsFirstButtonOpensThePolicy)
{
    std::string title;
    std::vector<std::string> opened;
    std::function<void(int)> press;
    // The presenter only records what it is given and shows nothing. It captures locals by
    // reference, so it may be called only while this test body runs.
    Kestro::SetDialogPresenter(
        [&](const std::string& t, const std::string& message, const std::string& first, const std::string& second,
            std::function<void(int)> onButton) {
            title = t;
            EXPECT_TRUE(message.starts_with("We don\u2019t collect your personal data"));
            EXPECT_NE(message.find("Privacy Policy.\nYou can opt-out"), std::string::npos);
            EXPECT_EQ(first, "Privacy Policy");
            EXPECT_EQ(second, "Ok");
            // Keeps the button handler so that the test can press buttons after ShowGdprWindow has
            // returned.
            press = std::move(onButton);
        },
        [&](const std::string& url) { opened.push_back(url); });
    EXPECT_TRUE(Kestro::ShowGdprWindow());
    // Checked right after the call without stepping a frame, so the presenter must have been
    // called directly from ShowGdprWindow.
    EXPECT_EQ(title, "Important");
    // The index follows the button order: 1 is "Ok" and opens nothing, 0 is "Privacy Policy" and
    // opens the page.
    press(1);
    EXPECT_TRUE(opened.empty());
    press(0);
    EXPECT_EQ(opened, std::vector<std::string>{"https://privacy.invalid/policy"});
    EXPECT_TRUE(log().Contains(LogLevel::Info, "OnDialogButton Pressed: 0"));
}
