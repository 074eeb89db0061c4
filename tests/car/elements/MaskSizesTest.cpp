/*
 * Loads the same car once per quality setting through the real game flow and checks how wide its
 * mask textures come out. Each case starts the game on a garage save, waits for the main state,
 * writes the quality into the settings and only then asks the loader for the car. The body's dirt
 * and paint masks are expected to follow the quality, while scratch, foam and rim mud masks have
 * one width for every case.
 */
#include "car/Car.h"
#include "car/CarLoader.h"
#include "car/CarLoaderHandle.h"
#include "car/elements/CarExteriorBody.h"
#include "car/elements/CarFoam.h"
#include "car/elements/CarWheel.h"
#include "car/elements/CarWheelRim.h"
#include "car/masks/MaskInfo.h"
#include "core/settings/GameSettingsManager.h"
#include "core/states/MainAppState.h"
#include "engine/core/World.h"
#include "engine/io/Device.h"
#include "services/consent/VQJ_Usercentrics_Manager.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/GameRun.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Core::EQualitySettings;

struct SizesCase {
    EQualitySettings Quality;
    int Mask;
    int Paint;
};

// A generated car loaded in the game as a job loads it, at each quality.
class MaskSizesTest : public Engine::Testing::FrameDriver, public testing::WithParamInterface<SizesCase> {
protected:
    MaskSizesTest() { Services::Consent::VQJ_Usercentrics_Manager::ResetClassState(); }
    ~MaskSizesTest() override
    {
        // The run is built on the world, so it goes first. Resetting both here, not in the member
        // destructors, has them gone before the class state and the device are reset below.
        run.reset();
        gameWorld.reset();
        Services::Consent::VQJ_Usercentrics_Manager::ResetClassState();
        Engine::Device::ResetToDefaults();
    }

    std::unique_ptr<Engine::World> gameWorld;
    std::optional<GameFlowTesting::GameRun> run;
};

TEST_P(MaskSizesTest, TheBodyMasksFollowTheQualityAndTheOthersKeepTheirSize)
{
    gameWorld = std::make_unique<Engine::World>();
    gameWorld->CreateScene("Test").Start();
    run.emplace(*gameWorld, GameFlowTesting::SaveWithGarage());
    ASSERT_TRUE(run->RunUntilIn<Core::States::MainAppState>());
    // Set before the load, so that the car's masks are created under this quality.
    run->Resolve<Core::GameSettingsManager>()->Settings().QualitySettings = GetParam().Quality;

    auto job = GameFlowTesting::Job({Career::EGameJobStage::PressureWasher, Career::EGameJobStage::CleanWheels});
    job->Car.Id = "city_sedan";
    const auto handle = run->Resolve<Cars::CarLoader>()->Load("city_sedan", job);
    // A failed wait prints the progress, or -1 when there is no car yet, with the fail reason and
    // the logged errors.
    ASSERT_TRUE(gameWorld->RunUntil([&] { return handle->Completed; }, 900))
        << (handle->Car ? handle->Car->InitializationProgress() : -1.0f) << " " << handle->FailReason << " "
        << testing::PrintToString(log().Lines(Engine::LogLevel::Error));
    ASSERT_NE(handle->Car, nullptr);

    const auto bodies = handle->Car->GetComponentsInChildren<Cars::CarElements::CarExteriorBody>();
    // With no bodies the loops below would pass without checking a mask.
    ASSERT_FALSE(bodies.empty());
    for (const auto* body : bodies) {
        for (const auto& mask : body->dirtMasks())
            EXPECT_EQ(mask->Texture->Width, GetParam().Mask);
        for (const auto& mask : body->paintTextures())
            EXPECT_EQ(mask->Texture->Width, GetParam().Paint);
        for (const auto& mask : body->scratchesTextures())
            EXPECT_EQ(mask->Texture->Width, 512);
    }
    for (const auto* foam : handle->Car->GetComponentsInChildren<Cars::CarElements::CarFoam>())
        EXPECT_EQ(foam->foamMask()->Texture->Width, 64);
    ASSERT_EQ(handle->Car->Wheels.size(), 4u);
    for (const auto* wheel : handle->Car->Wheels) {
        ASSERT_NE(wheel->CarWheelRim(), nullptr);
        EXPECT_EQ(wheel->CarWheelRim()->mudMask()->Width, 64);
        EXPECT_EQ(wheel->CarWheelRim()->GetDirtLevel(), 1.0f);
    }
}

// Medium and High expect the same widths; Low halves both, 128 to 64 and 256 to 128.
INSTANTIATE_TEST_SUITE_P(Qualities, MaskSizesTest,
                         testing::Values(SizesCase{EQualitySettings::Low, 64, 128}, SizesCase{EQualitySettings::Medium, 128, 256},
                                         SizesCase{EQualitySettings::High, 128, 256}));

} // namespace
