// The previews' PNG cache outlives a run but not a new version of the game: pictures drawn by
// an older build are purged at start, the ones of this build are kept.
#include "core/save/GameState.h"
#include "core/states/MainAppState.h"
#include "engine/io/Application.h"
#include "engine/io/Device.h"
#include "engine/io/File.h"
#include "services/consent/VQJ_Usercentrics_Manager.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/GameRun.h"
#include "ui/gameplay/PreviewsStorageCache.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Plants a picture in the previews' cache folder, boots a game over a save stamped with either the
// running version or an older one, and looks whether the picture is still there once the main
// state is reached. The picture has to be written before the run is emplaced, because the purge is
// part of the game's start. Each case pairs a stamp with its expected outcome, and its name
// becomes the suffix of the generated test.
struct VersionCase {
    const char* Name;
    bool SameVersion;
    bool Kept;
};

class PreviewCacheVersionTest : public Engine::Testing::FrameDriver, public ::testing::WithParamInterface<VersionCase> {
protected:
    PreviewCacheVersionTest() { Services::Consent::VQJ_Usercentrics_Manager::ResetClassState(); }
    ~PreviewCacheVersionTest() override
    {
        // The game goes before the consent manager's class state and the device settings are
        // reset, so it never runs on after them.
        run.reset();
        Services::Consent::VQJ_Usercentrics_Manager::ResetClassState();
        Engine::Device::ResetToDefaults();
    }
    std::optional<GameFlowTesting::GameRun> run;
};

TEST_P(PreviewCacheVersionTest, PicturesOfAnotherVersionArePurgedAtStart)
{
    const VersionCase& c = GetParam();
    Engine::File::CreateDirectory(UI::PreviewsStorageCache::Path());
    const std::string picture = UI::PreviewsStorageCache::FilePath("tool_old_256x256");
    ASSERT_TRUE(Engine::File::WriteAllTextAtomic(picture, "kept from an earlier run").Ok);

    auto save = GameFlowTesting::SaveWithGarage();
    save->AppVersion = c.SameVersion ? Engine::Application::version() : "0.0.1-older";
    run.emplace(world(), save);
    ASSERT_TRUE(run->RunUntilIn<Core::States::MainAppState>());
    EXPECT_EQ(Engine::File::Exists(picture), c.Kept);
    // In the purging case the save went in as 0.0.1-older, so this shows that the stamp was
    // rewritten too.
    EXPECT_EQ(run->Save().AppVersion, Engine::Application::version()) << "the save remembers the version it was purged for";
}

INSTANTIATE_TEST_SUITE_P(Previews, PreviewCacheVersionTest,
                         ::testing::Values(VersionCase{"AnotherVersionPurges", false, false}, VersionCase{"SameVersionKeeps", true, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
