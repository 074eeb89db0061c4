// `--ads-config FILE`: a usable configuration is stored as the backup; anything else is
// refused with a clear error and stores nothing.
#include "engine/io/File.h"
#include "engine/io/Prefs.h"
#include "services/ads/AdsConfigFile.h"
#include "services/kestro/Config/ConfigurationBackup.h"
#include "tests/services/kestro/KestroFixture.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

std::string DocumentWithNetwork(const std::string& network)
{
    KestroTesting::ConfigDocument document;
    document.networks = "[" + network + "]";
    return document.Text();
}

using Services::AdsConfigFile;

class AdsConfigFileTest : public Engine::Testing::FrameDriver {
protected:
    std::string Write(const std::string& name, const std::string& text)
    {
        const std::string path = (std::filesystem::path(dataPath()) / name).string();
        EXPECT_TRUE(Engine::File::WriteAllTextAtomic(path, text));
        return path;
    }
};

TEST_F(AdsConfigFileTest, AUsableConfigurationIsStoredAsTheBackup)
{
    const std::string text = DocumentWithNetwork(KestroTesting::Network(1, 2, "vendorads", "video", "1"));
    ASSERT_TRUE(AdsConfigFile::StoreAsBackup(Write("config.json", text)));
    EXPECT_EQ(kestro::Config::ConfigurationBackup::GetLastSavedConfig(), text);
}

TEST_F(AdsConfigFileTest, TheShippedOfflineConfigurationIsUsable)
{
    const auto text = Engine::File::ReadAllText(std::string(DETAILER_SOURCE_DIR) + "/content/dev/KestroOfflineConfig.json");
    ASSERT_TRUE(text) << text.Error;
    EXPECT_EQ(AdsConfigFile::Check(*text), "");
}

TEST_F(AdsConfigFileTest, AnythingElseIsRefusedAndStoresNothing)
{
    kestro::Config::ConfigurationBackup::SubmitConfig("previous");
    KestroTesting::ConfigDocument badTimestamp;
    badTimestamp.configTs = "12,5";
    struct Case {
        const char* what;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"not JSON", "{\"app_id\": "},
        {"not an object", "[1, 2]"},
        {"a timestamp that is no number", badTimestamp.Text()},
        {"a network weight that is no number", DocumentWithNetwork(KestroTesting::Network(1, 2, "a", "video", "x"))},
        {"too large", std::string(AdsConfigFile::MaxBytes + 1, ' ')},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(AdsConfigFile::StoreAsBackup(Write("bad.json", c.text))) << c.what;
        EXPECT_EQ(kestro::Config::ConfigurationBackup::GetLastSavedConfig(), "previous") << c.what;
    }
    EXPECT_FALSE(AdsConfigFile::StoreAsBackup(dataPath() + "/missing.json"));
    const auto errors = log().Lines(Engine::LogLevel::Error);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("missing.json cannot be read"), std::string::npos) << errors.back();
    EXPECT_NE(errors.back().find("nothing stored"), std::string::npos);
    EXPECT_EQ(kestro::Config::ConfigurationBackup::GetLastSavedConfig(), "previous");
}

} // namespace
