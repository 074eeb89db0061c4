/*
 * Checks loading and selecting garages inside a full game run that has been stepped to its main
 * state. Requests go to the controller with a callback, and frames are stepped until the answer,
 * the progress and the loaded signal have arrived. Some requests are answered inside the call and
 * others when a running load ends, so the tests keep answers in optionals to tell "no" from "not
 * yet". The controller belongs to the run and is usable only while the run lives.
 */
#include "career/garages/GarageController.h"
#include "career/garages/GaragesCollection.h"
#include "core/signals/GarageSignals.h"
#include "core/states/MainAppState.h"
#include "engine/io/Device.h"
#include "engine/signals/SignalBus.h"
#include "services/consent/VQJ_Usercentrics_Manager.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/GameRun.h"

#include <optional>
#include <vector>

using Career::GarageController;
using GameFlowTesting::GameRun;

namespace {

class GarageControllerTest : public Engine::Testing::FrameDriver {
protected:
    // Brings the game to the point where its first garage is loaded. EXPECT is used because
    // googletest's fatal assertions return from the function, which a constructor does not allow.
    GarageControllerTest()
    {
        // This state belongs to the class and outlives a test, so it is reset before the run
        // starts and again after it ends.
        Services::Consent::VQJ_Usercentrics_Manager::ResetClassState();
        run.emplace(world(), GameFlowTesting::SaveWithGarage());
        controller = run->Resolve<GarageController>();
        EXPECT_TRUE(run->RunUntilIn<Core::States::MainAppState>());
        // IsLoading alone would also be false before the first load has begun; a progress of 1
        // shows that it has finished.
        EXPECT_TRUE(RunUntil([&] { return !controller->IsLoading() && controller->LoadingProgress() == 1.0f; }, 300));
        // Subscribed after the first load, so loadedSignals counts just the loads a test causes.
        run->Resolve<Engine::SignalBus>()->Subscribe<Garage::Signals::GarageLoadedSignal>([this] { ++loadedSignals; });
    }
    ~GarageControllerTest() override
    {
        // The run is ended by hand, before the class state and the device go back to their
        // defaults; left to member destruction it would end after them.
        run.reset();
        Services::Consent::VQJ_Usercentrics_Manager::ResetClassState();
        Engine::Device::ResetToDefaults();
    }

    std::optional<GameRun> run;
    GarageController* controller = nullptr;
    int loadedSignals = 0;
};

TEST_F(GarageControllerTest, EveryRequestIsAnswered)
{
    struct Case {
        const char* id;
        bool loaded;
        const char* line;
        Engine::LogLevel level;
    };
    const Case cases[] = {
        {"garage_gaming", true, "Garage garage_gaming is already loaded.", Engine::LogLevel::Info},
        {"", false, "Given Garage Id is empty, skipping", Engine::LogLevel::Error},
        {"no_such_garage", false, "Couldn't find garage of id: no_such_garage", Engine::LogLevel::Error},
    };
    for (const Case& c : cases) {
        // An empty optional equals neither true nor false, so a request that was never answered
        // fails the comparison below.
        std::optional<bool> answer;
        controller->LoadGarage(c.id, [&](bool loaded) { answer = loaded; });
        EXPECT_EQ(answer, c.loaded) << "answered at once: " << c.id;
        EXPECT_TRUE(log().Contains(c.level, c.line)) << c.line;
        EXPECT_FALSE(controller->IsLoading());
    }
    // Gives a load that was wrongly put off to a later frame the time to show itself.
    Step(60);
    EXPECT_EQ(loadedSignals, 0) << "no load ran";
    EXPECT_NE(controller->GarageSceneData(), nullptr) << "the loaded garage stays";
}

TEST_F(GarageControllerTest, ALoadReportsItsProgressAndAnswersTheRequestsMadeWhileItRan)
{
    std::optional<bool> own, sameWhileLoading, otherWhileLoading;
    controller->LoadGarage("garage_harbor", [&](bool loaded) { own = loaded; });
    ASSERT_TRUE(controller->IsLoading()) << "the load starts inside the call";
    // The previous garage's data is gone as soon as the load starts, so callers must expect null
    // until it ends.
    EXPECT_EQ(controller->GarageSceneData(), nullptr);
    // Asking for the garage being loaded joins that load: it is answered true and no second loaded
    // signal follows.
    controller->LoadGarage("garage_harbor", [&](bool loaded) { sameWhileLoading = loaded; });
    controller->LoadGarage("garage_desert", [&](bool loaded) { otherWhileLoading = loaded; });
    EXPECT_TRUE(log().Contains("Already loading garage"));

    std::vector<float> progress{controller->LoadingProgress()};
    // Starts as true so that the check below also fails if the signal never comes.
    bool loadingWhenSignalled = true;
    run->Resolve<Engine::SignalBus>()->Subscribe<Garage::Signals::GarageLoadedSignal>(
        [&] { loadingWhenSignalled = controller->IsLoading(); });
    ASSERT_TRUE(RunUntil([&] {
        // Only changes are recorded, so the list shows the steps of the progress however many
        // frames each one lasts.
        if (progress.back() != controller->LoadingProgress()) progress.push_back(controller->LoadingProgress());
        return own.has_value();
    }, 300));
    // 0.3 may last no whole frame: the scene's data can arrive in the frame the scene does.
    EXPECT_TRUE(progress == (std::vector<float>{0.0f, 0.3f, 0.5f, 1.0f}) || progress == (std::vector<float>{0.0f, 0.5f, 1.0f}))
        << progress.size();
    EXPECT_EQ(own, true);
    EXPECT_EQ(sameWhileLoading, true);
    EXPECT_EQ(otherWhileLoading, false) << "the other garage was not loaded";
    EXPECT_EQ(loadedSignals, 1);
    // The controller has already left its loading state when listeners hear of the new garage.
    EXPECT_FALSE(loadingWhenSignalled);
    EXPECT_EQ(controller->LoadedGarageId(), "garage_harbor");
}

TEST_F(GarageControllerTest, SelectingAGarageNotOwnedChangesNothing)
{
    EXPECT_FALSE(controller->SelectGarage("garage_desert"));
    EXPECT_TRUE(log().Contains("Garage is not unlocked"));
    EXPECT_FALSE(controller->IsLoading());
    // A refused selection must leave the saved choice as it was, not only skip the load.
    EXPECT_EQ(controller->GetSelectedGarageId(), "garage_gaming");
}

// Every garage of the catalogue has a scene with everything the game reaches in it.
TEST_F(GarageControllerTest, EveryGarageSceneCarriesItsSlotsCamerasAndPlaces)
{
    for (const Career::GarageInfo& garage : Career::GaragesCollection::Load().Garages) {
        std::optional<bool> answer;
        // A garage that is already loaded is answered inside the call, so the wait below ends at
        // once for it.
        controller->LoadGarage(garage.Id, [&](bool loaded) { answer = loaded; });
        ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }, 300)) << garage.Id;
        ASSERT_EQ(answer, true) << garage.Id;
        // Fetched again after each load, because the data belongs to the garage loaded at that
        // moment.
        Career::GarageSceneData* data = controller->GarageSceneData();
        ASSERT_NE(data, nullptr) << garage.Id;
        ASSERT_GE(data->CarSlots.size(), 1u) << garage.Id;
        for (const auto& slot : data->CarSlots) {
            // The fatal checks guard pointers that the following lines dereference; the others let
            // the test go on and report further gaps in the same scene.
            ASSERT_TRUE(slot) << garage.Id;
            EXPECT_TRUE(slot->CarPosition) << garage.Id;
            EXPECT_TRUE(slot->StaticCarViewCamera && slot->StaticCarViewCamera->VirtualCamera()) << garage.Id;
            ASSERT_TRUE(slot->CompletedCameraAnimationController) << garage.Id;
            EXPECT_GE(slot->CompletedCameraAnimationController->clips().size(), 3u) << garage.Id;
        }
        ASSERT_TRUE(data->GarageView) << garage.Id;
        EXPECT_EQ(data->GarageView->VirtualCamera()->priority(), 1000) << "the hub view goes live when the scene registers";
        EXPECT_TRUE(data->CarSeatsCleaningPosition && data->CarMatsCleaningPosition) << garage.Id;
        ASSERT_TRUE(data->CleaningCarMatsCamera) << garage.Id;
        EXPECT_GE(data->CleaningCarMatsCamera->cameras().size(), 1u) << garage.Id;
        EXPECT_TRUE(data->PhotoMode.CarPosition && data->PhotoMode.Camera) << garage.Id;
    }
}

} // namespace
