/*
 * Runs PersistentInstaller in a real container and checks what the two saved states look like once
 * it has started. With no files, the analytics state is created, validated and written at the end
 * of the frame, while the game state stays null. With files planted beforehand, both are loaded,
 * but only the analytics state has its missing lists repaired here. Loading by itself must cause
 * no write.
 */
#include "core/save/GameState.h"
#include "core/save/IInitialSaveDataProvider.h"
#include "core/save/PersistentInstaller.h"
#include "core/save/PersistentManager.h"
#include "core/save/StringEncryptionHelper.h"
#include "engine/di/DiContainer.h"
#include "engine/io/File.h"
#include "services/analytics/AnalyticsManagerState.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Services::AnalyticsManagerState;

class PersistentInstallerTest : public Engine::Testing::FrameDriver {
protected:
    // The files are read in here, so a test that wants existing saves has to write them before
    // calling this.
    Persistent::IPersistentManager& Install()
    {
        Persistent::PersistentInstaller installer;
        container.Install(installer);
        container.Start();
        return *container.Resolve<Persistent::IPersistentManager>();
    }
    std::string PathOf(const std::string& file) const { return dataPath() + "/" + file; }
    // Counts writes by their log line, so clearing the log sets the count back to 0.
    int Writes()
    {
        int count = 0;
        for (const std::string& line : log().Lines(Engine::LogLevel::Info))
            if (line.rfind("<color=green>Saving</color>: ", 0) == 0) ++count;
        return count;
    }

    Engine::DiContainer container;
};

TEST_F(PersistentInstallerTest, MissingAnalyticsStateIsCreatedValidatedAndWritten)
{
    Persistent::IPersistentManager& persistent = Install();
    EXPECT_NE(container.Resolve<Persistent::IInitialSaveDataProvider>(), nullptr);
    EXPECT_EQ(persistent.GetInstance<Persistent::GameState>(), nullptr) << "no save yet; the initial state makes one";
    auto analytics = persistent.GetInstance<AnalyticsManagerState>();
    ASSERT_NE(analytics, nullptr);
    EXPECT_TRUE(analytics->StagesStartedReported && analytics->StagesCompletedReported &&
                analytics->OnboardingEventsReported && analytics->UniqueEvents);
    // The created analytics state is already marked for writing, so one frame puts it on disk. The
    // game state has no instance and no mark, so no file appears for it.
    Step();
    EXPECT_TRUE(Engine::File::Exists(PathOf("__sip.vq")));
    EXPECT_FALSE(Engine::File::Exists(PathOf("clutch.vq")));
    // Saving is allowed although there is no instance yet: the answer depends on the type being
    // registered, not on a record being there.
    EXPECT_TRUE(persistent.CanBeSaved<Persistent::GameState>());
}

TEST_F(PersistentInstallerTest, ExistingFilesAreLoadedAndTheAnalyticsStateValidated)
{
    ASSERT_TRUE(Engine::File::WriteAllTextAtomic(
        PathOf("__sip.vq"), Persistent::StringEncryptionHelper::Encrypt(
                                R"({"StagesStartedReported": ["ExteriorFoam"], "OpenAchievementsPanelCount": 3})")));
    ASSERT_TRUE(Engine::File::WriteAllTextAtomic(PathOf("clutch.vq"),
                                                 Persistent::StringEncryptionHelper::Encrypt(R"({"CarsTunedCount": 4})")));
    Persistent::IPersistentManager& persistent = Install();

    auto analytics = persistent.GetInstance<AnalyticsManagerState>();
    ASSERT_NE(analytics, nullptr);
    EXPECT_EQ(*analytics->StagesStartedReported, std::vector<std::string>{"ExteriorFoam"});
    EXPECT_EQ(analytics->OpenAchievementsPanelCount, 3);
    EXPECT_TRUE(analytics->StagesCompletedReported && analytics->UniqueEvents) << "missing lists repaired";
    auto game = persistent.GetInstance<Persistent::GameState>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->CarsTunedCount, 4);
    EXPECT_EQ(game->Garages, nullptr) << "validated later, by the initial state";

    // Clears away what the installation logged, so the count below covers only the next frame. The
    // lists repaired above live in memory until something else marks the record.
    log().Clear();
    Step();
    EXPECT_EQ(Writes(), 0) << "loading marks nothing dirty";
}

} // namespace
