/*
 * Checks how settings are chosen on a first run, saved, read back and applied. Each Boot builds a
 * new container over the same data folder, so settings.cfg carries the settings from one boot to
 * the next, while memory size and refresh rate come from the shared Device values. The quality
 * tests build a controller on the latest container and read the pipeline, mipmap limit and frame
 * rate it applied. The last test drives IntervalUpdater by hand with a fixed time step.
 */
#include "core/localization/LocalizationSystem.h"
#include "core/save/PersistentInstaller.h"
#include "core/settings/GameSettingsManager.h"
#include "core/settings/IntervalUpdater.h"
#include "core/settings/QualitySettingsController.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "engine/io/Device.h"
#include "engine/io/File.h"
#include "tests/support/FrameDriver.h"

#include <filesystem>
#include <fstream>

using namespace Core;
using Engine::Testing::FrameDriver;

namespace {

class SettingsTest : public FrameDriver {
protected:
    // The memory size is static state, so it would otherwise carry over into tests that run after
    // this one.
    ~SettingsTest() override { Engine::Device::SetSystemMemoryMB(8192); }

    // A fresh container over the same data folder: one boot of the game.
    GameSettingsManager& Boot(int memoryMB)
    {
        // Memory is set before the container starts, since a first run picks its quality from it.
        Engine::Device::SetSystemMemoryMB(memoryMB);
        // Earlier containers are kept too, so a manager reference from a previous Boot stays valid
        // beside the new one.
        containers.push_back(std::make_unique<Engine::DiContainer>());
        Engine::DiContainer& c = *containers.back();
        Persistent::PersistentInstaller persistent;
        c.Install(persistent);
        c.Bind<GameSettingsManager>().AsSingle().FromNewObject().NonLazy();
        c.Start();
        return *c.Resolve<GameSettingsManager>();
    }
    std::string SettingsFile() const { return dataPath() + "/settings.cfg"; }
    std::vector<std::unique_ptr<Engine::DiContainer>> containers;
};

TEST_F(SettingsTest, FirstRunQualityByMemoryTable)
{
    struct Case {
        int memory;
        EQualitySettings expected;
    };
    for (Case c : {Case{6144, EQualitySettings::Low}, Case{6145, EQualitySettings::Medium}, Case{2048, EQualitySettings::Low}}) {
        // Without this the second case would read back the Low saved by the first one, and its
        // 6145 MB would not count.
        std::filesystem::remove(SettingsFile());
        GameSettingsManager& manager = Boot(c.memory);
        EXPECT_EQ(manager.Settings().QualitySettings, c.expected) << c.memory << " MB";
        EXPECT_TRUE(manager.Settings().Language.has_value());
        EXPECT_TRUE(std::filesystem::exists(SettingsFile())) << "first-run settings are written at once";
        EXPECT_TRUE(log().Contains("System memory: " + std::to_string(c.memory) + "mb"));
    }
}

TEST_F(SettingsTest, SavedSettingsAreReadBackAndSaveRaisesOnChanged)
{
    GameSettingsManager& first = Boot(8192);
    int changed = 0;
    first.OnChanged().Add([&] { ++changed; });
    first.Settings().Music = false;
    first.Settings().QualitySettings = EQualitySettings::High;
    first.Save();
    EXPECT_EQ(changed, 1);

    GameSettingsManager& second = Boot(1024); // memory no longer matters: the file exists
    EXPECT_FALSE(second.Settings().Music);
    EXPECT_EQ(second.Settings().QualitySettings, EQualitySettings::High);
}

TEST_F(SettingsTest, UnreadableFileGivesFirstRunSettings)
{
    {
        // The inner block closes the stream, and so flushes the file, before Boot reads it.
        std::ofstream bad(SettingsFile());
        bad << "{ not json";
    }
    GameSettingsManager& manager = Boot(4096);
    EXPECT_EQ(manager.Settings().QualitySettings, EQualitySettings::Low);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "[settings.cfg] Couldn't parse json save file: ") ||
                log().Count(Engine::LogLevel::Error) + log().Count(Engine::LogLevel::Warning) > 0);
}

TEST_F(SettingsTest, UnknownQualityLevelsReadAsMediumWithAnError)
{
    struct Case {
        int level;
        EQualitySettings expected;
        bool known;
    };
    // 0 and 2 are known levels; 3 and -1 lie just outside the range, and 2147483647 is the largest
    // 32-bit int.
    for (Case c : {Case{2, EQualitySettings::High, true}, Case{0, EQualitySettings::Low, true}, Case{3, EQualitySettings::Medium, false},
                   Case{-1, EQualitySettings::Medium, false}, Case{2147483647, EQualitySettings::Medium, false}}) {
        SCOPED_TRACE(c.level);
        {
            std::ofstream file(SettingsFile());
            file << R"({ "QualitySettings": )" << c.level << R"(, "Music": false })";
        }
        log().Clear();
        GameSettingsManager& manager = Boot(8192);
        EXPECT_EQ(manager.Settings().QualitySettings, c.expected);
        EXPECT_FALSE(manager.Settings().Music) << "the rest of the file is kept";
        const std::string error = "[settings.cfg] Unknown quality level " + std::to_string(c.level) + ", using Medium";
        EXPECT_EQ(log().Contains(Engine::LogLevel::Error, error), !c.known);
    }
}

class QualityTest : public SettingsTest {
protected:
    using Pipeline = QualitySettingsController::Pipeline;
    Pipeline Make(const char* name) { return std::make_shared<const Engine::RenderPipelineSettings>(Engine::RenderPipelineSettings{name, 1.0f}); }

    // Needs a Boot first, because the controller is injected from the newest container; the
    // manager argument is not read. The object stays inactive until the injection is done, and the
    // Step lets the controller start before the caller looks at it.
    QualitySettingsController& Controller(GameSettingsManager& manager)
    {
        auto* go = Create("Quality", nullptr, false);
        auto* controller = go->AddComponent<QualitySettingsController>(Make("low"), Make("medium"), Make("high"));
        containers.back()->Inject(*controller);
        go->SetActive(true);
        Step();
        (void)manager;
        return *controller;
    }
};

TEST_F(QualityTest, LowMemoryForcesLowWithoutSavingAndRefreshRateSetsFrameRate)
{
    GameSettingsManager& manager = Boot(8192);
    manager.Settings().QualitySettings = EQualitySettings::High;
    manager.Save();
    // Set after Boot, so High is already saved and the drop to Low comes from the controller, not
    // from the first-run choice.
    Engine::Device::SetSystemMemoryMB(3584);
    Engine::Device::SetDisplayRefreshRate(90);
    QualitySettingsController& controller = Controller(manager);
    EXPECT_EQ(manager.Settings().QualitySettings, EQualitySettings::Low);
    EXPECT_EQ(controller.quality().renderPipeline()->Name, "low");
    EXPECT_EQ(controller.quality().globalTextureMipmapLimit(), 1);
    EXPECT_EQ(controller.quality().targetFrameRate(), 90);
    auto text = Engine::File::ReadAllText(SettingsFile());
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("\"QualitySettings\": 2"), std::string::npos) << "the file keeps its value until Save";

    // A change of any option re-applies the quality.
    Engine::Device::SetDisplayRefreshRate(30);
    // Memory is still 3584 MB here, yet Medium is applied: the forced Low does not return on this
    // later change. The 30 Hz display gives a target of 60, so the rate does not follow the
    // display down that far.
    manager.Settings().QualitySettings = EQualitySettings::Medium;
    manager.Save();
    EXPECT_EQ(controller.quality().renderPipeline()->Name, "medium");
    EXPECT_EQ(controller.quality().globalTextureMipmapLimit(), 0);
    EXPECT_EQ(controller.quality().targetFrameRate(), 60);
    Engine::Device::SetDisplayRefreshRate(60);
}

TEST_F(SettingsTest, IntervalUpdaterFiresOnFirstTickThenEveryPeriod)
{
    // 8 events a second make a period of 1 / 8 = 0.125 s.
    IntervalUpdater updater(8.0f);
    int fired = 0;
    updater.OnUpdate().Add([&] { ++fired; });
    world().SetFixedStep(1.0f / 32.0f); // exact in binary: four steps make 0.125 s
    Step();
    updater.Tick();
    EXPECT_EQ(fired, 1);
    // Three steps of 0.03125 s make 0.09375 s, short of the period; the fourth one below reaches
    // it exactly.
    for (int i = 0; i < 3; ++i) {
        Step();
        updater.Tick();
    }
    EXPECT_EQ(fired, 1) << "0.094 s after the first event";
    Step();
    updater.Tick();
    EXPECT_EQ(fired, 2) << "0.125 s after it";
    updater.Paused = true;
    // Ten steps make 0.3125 s, more than two periods, so events would be due if Paused had no
    // effect.
    for (int i = 0; i < 10; ++i) {
        Step();
        updater.Tick();
    }
    EXPECT_EQ(fired, 2);
}

} // namespace
