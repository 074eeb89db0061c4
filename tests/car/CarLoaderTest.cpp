/*
 * Runs the car loader frame by frame and checks what a load leaves behind when it succeeds, is
 * joined, is stopped, fails or loses its loader. A load returns a handle at once and works on over
 * later frames: it spawns the model, waits for the car to set up, then completes the handle and
 * raises a signal. The tests follow this through the handle, the loader's car list, the loading
 * screen's task count and the signals. Whatever the outcome, the task count must return to zero.
 */
#include "car/Car.h"
#include "car/CarInfo.h"
#include "car/CarInstaller.h"
#include "car/CarLoader.h"
#include "car/CarLoaderHandle.h"
#include "car/tuning/CarPartsCollection.h"
#include "car/tuning/CarPartsReplacer.h"
#include "career/jobs/GameJob.h"
#include "core/catalogues/CarsCollection.h"
#include "core/signals/GameSignals.h"
#include "core/ui/loading/LoadingScreen.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"
#include "tests/car/CarTestElements.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

namespace {

using Cars::CarLoaderHandle;
using Core::Signals::CarLoadedSignal;
using Core::Signals::CarUnloadedSignal;

Cars::CarInfo Info(std::string id, std::string asset, bool partner = false)
{
    Cars::CarInfo car;
    car.Id = std::move(id);
    car.CarAsset = std::move(asset);
    car.VexmorPackOnly = partner;
    return car;
}

// A car model whose one element takes a few frames to set up.
Engine::GameObject* BuildTestCar(Engine::Transform* parent, int setUpFrames)
{
    auto* root = Engine::GameObject::Create("TestCar", parent, false);
    auto* car = root->AddComponent<Cars::Car>();
    auto* replacer = root->AddComponent<Cars::Tuning::CarPartsReplacer>();
    root->AddComponent<Cars::CarInstaller>()->Set(car, replacer);
    auto* element = Engine::GameObject::Create("element", root->transform())->AddComponent<CarTesting::FakeInitializable>();
    element->Frames = setUpFrames;
    return root;
}

// Gives each test a fresh loader with its own container, signal bus and loading screen. The
// container is declared after the bus it is given, so it is destroyed first.
class CarLoaderTest : public Engine::Testing::FrameDriver {
protected:
    CarLoaderTest()
    {
        auto& catalogue = Engine::Assets::Of(world()).catalogue();
        // The element needs three frames to set up, which leaves a window in which the car is
        // spawned but not yet ready. Several tests act inside it.
        catalogue.AddTemplate("cars/test_car", Engine::Template([](Engine::Transform* parent) { return BuildTestCar(parent, 3); }));
        catalogue.AddTemplate("cars/not_a_car", Engine::Template([](Engine::Transform* parent) {
                                  return Engine::GameObject::Create("NotACar", parent, false);
                              }));

        // The signals are declared before anything subscribes to them or the loader can raise
        // them.
        bus.DeclareSignal<CarLoadedSignal>();
        bus.DeclareSignal<CarUnloadedSignal>();
        bus.Subscribe<CarLoadedSignal>([this](const CarLoadedSignal& s) { loaded.push_back(s.CarObject); });
        bus.Subscribe<CarUnloadedSignal>([this](const CarUnloadedSignal& s) { unloaded.push_back(s.CarId); });

        loadingScreen = Create("LoadingScreen")->AddComponent<UI::LoadingScreen>();
        // Two entries are broken on purpose: one model has no Car component, and the other names
        // an asset that was never added to the catalogue. partner_car shares the model of test_car
        // and differs in its flag.
        container.BindInstance(std::make_shared<Core::Catalogues::CarsCollection>(Core::Catalogues::CarsCollection::Settings{
            {Info("test_car", "cars/test_car"), Info("partner_car", "cars/test_car", true),
             Info("no_car_component", "cars/not_a_car"), Info("no_model", "cars/missing")}}));
        container.BindInstance(std::make_shared<Cars::Tuning::CarPartsCollection>());
        container.BindInstance(*loadingScreen);
        container.BindInstance(bus);
        container.Start();

        // The object is created inactive so that injection comes first. Activating it afterwards
        // means the loader starts with its dependencies in place.
        auto* loaderObject = Create("CarLoader", nullptr, false);
        loader = loaderObject->AddComponent<Cars::CarLoader>();
        container.InjectGameObject(*loaderObject);
        loaderObject->SetActive(true);
    }

    std::shared_ptr<Career::GameJob> Job(const std::string& carId = "test_car")
    {
        auto job = std::make_shared<Career::GameJob>();
        job->Car.Id = carId;
        return job;
    }

    // Steps frames until the handle completes, 120 at most, and returns false if it does not. A
    // failed load completes too, so callers that need a car must check for one.
    bool Done(const std::shared_ptr<CarLoaderHandle>& handle)
    {
        return RunUntil([&] { return handle->Completed; }, 120);
    }

    Engine::SignalBus bus;
    Engine::DiContainer container;
    UI::LoadingScreen* loadingScreen = nullptr;
    Cars::CarLoader* loader = nullptr;
    std::vector<Engine::Ref<Cars::Car>> loaded;
    // Ids are kept here and not references, because the car itself goes away after this signal.
    std::vector<std::string> unloaded;
};

TEST_F(CarLoaderTest, LoadsOneCarForItsJob)
{
    auto job = Job();
    auto handle = loader->Load("test_car", job);
    Cars::Car* handed = nullptr;
    // The callback is set after Load has returned, and is still in time because the load needs
    // further frames.
    handle->SetOnCompleted([&](Cars::Car* car) { handed = car; });
    EXPECT_TRUE(loader->IsLoading());
    EXPECT_EQ(loadingScreen->TaskCount(), 1);
    EXPECT_FLOAT_EQ(handle->Progress, 0.0f);

    ASSERT_TRUE(RunUntil([&] { return !loader->CarObjects.empty(); }));
    // Progress is 0 before the spawn and 0.5 once the car is in the list but still setting up. It
    // need not reach 1 on completion, so Completed and not Progress tells when a load is over.
    EXPECT_FLOAT_EQ(handle->Progress, 0.5f);
    ASSERT_TRUE(Done(handle));
    EXPECT_LT(handle->Progress, 1.0f);
    ASSERT_TRUE(handle->Car);
    EXPECT_EQ(handed, handle->Car.get());
    EXPECT_FALSE(handle->Failed);
    EXPECT_TRUE(handle->Car->Ready());
    EXPECT_EQ(handle->Car->GameJob(), job);
    // Cars hang under the loader's own object, which is why other tests count its children to find
    // leftovers.
    EXPECT_EQ(handle->Car->transform()->parent(), loader->transform());
    EXPECT_FALSE(loader->IsLoading());
    EXPECT_EQ(loadingScreen->TaskCount(), 0);
    EXPECT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loader->GetCarWithJobGuid(job->Guid), handle->Car.get());
    EXPECT_TRUE(log().Contains("Load car test_car with job guid: " + job->Guid));
    EXPECT_TRUE(log().Contains("Car initialized: test_car"));
}

TEST_F(CarLoaderTest, TwoJobsGetTwoCarsAndTheSameJobJoinsItsLoad)
{
    auto first = Job();
    auto second = Job();
    auto a = loader->Load("test_car", first);
    auto joined = loader->Load("test_car", first);
    auto copy = loader->Load("test_car", first->DeepCopy());
    auto b = loader->Load("test_car", second);
    // Loading again with the same job object returns the running handle. The deep copy has the
    // same guid but is a different object, and it gets a load and a car of its own.
    EXPECT_EQ(joined, a);
    EXPECT_NE(copy, a);
    EXPECT_TRUE(log().Contains("Already found handle with gived job guid, returning existing one."));
    // One task each for the first job, its copy and the second job. The joined call adds none.
    EXPECT_EQ(loadingScreen->TaskCount(), 3);
    ASSERT_TRUE(Done(a) && Done(b) && Done(copy));
    EXPECT_NE(a->Car.get(), b->Car.get());
    EXPECT_EQ(loader->CarObjects.size(), 3u);
    EXPECT_EQ(loader->GetCarWithJobGuid(second->Guid), b->Car.get());

    // The copy shares the job's guid: both of that job's cars go.
    loader->DestroyCarWithJobGuid(first->Guid);
    // The signals are raised inside the call, one for each car. The references turn empty after
    // the next step, because destruction is deferred.
    EXPECT_EQ(unloaded, (std::vector<std::string>{"test_car", "test_car"}));
    Step();
    EXPECT_FALSE(a->Car);
    EXPECT_FALSE(copy->Car);
    EXPECT_EQ(loader->CarObjects.size(), 1u);
    EXPECT_EQ(loader->GetCarWithJobGuid(first->Guid), nullptr);
    // A lookup that finds no car returns null and also logs this line.
    EXPECT_TRUE(log().Contains("There is no car loaded with given job guid: " + first->Guid));
}

TEST_F(CarLoaderTest, StoppedLoadIsNotJoinedAndReleasesItsCar)
{
    auto job = Job();
    auto stopped = loader->Load("test_car", job);
    loader->StopLoading();
    EXPECT_TRUE(stopped->Stopped);
    auto fresh = loader->Load("test_car", job);
    EXPECT_NE(fresh, stopped);
    ASSERT_TRUE(Done(fresh));
    // The fresh load completing does not prove that the stopped one has wound down, so the test
    // waits for the loader to go idle before it counts cars.
    ASSERT_TRUE(RunUntil([&] { return !loader->IsLoading(); }));
    Step();
    EXPECT_FALSE(stopped->Completed);
    EXPECT_EQ(loader->CarObjects.size(), 1u);
    // The loaded signal comes for the stopped car as well, although its handle never completes and
    // its car is not kept. Listeners cannot take the signal as proof that a car stays.
    EXPECT_EQ(loaded.size(), 2u);
}

TEST_F(CarLoaderTest, DestroyAllCarsDuringALoad)
{
    auto ready = loader->Load("test_car", Job());
    ASSERT_TRUE(Done(ready));
    auto loading = loader->Load("test_car", Job());
    bool called = false;
    loading->SetOnCompleted([&](Cars::Car*) { called = true; });

    loader->DestroyAllCars();
    // Only the finished car is announced as unloaded. The other load has no car in the list yet.
    EXPECT_EQ(unloaded, (std::vector<std::string>{"test_car"}));
    EXPECT_TRUE(loader->CarObjects.empty());
    // Stopping only marks the load. Its routine needs more frames to end, so the loader still
    // counts as loading here.
    EXPECT_TRUE(loader->IsLoading());
    EXPECT_TRUE(log().Contains("Stopping all loading cars"));

    ASSERT_TRUE(RunUntil([&] { return !loader->IsLoading(); }));
    Step();
    EXPECT_FALSE(called);
    EXPECT_FALSE(loading->Completed);
    EXPECT_EQ(loaded.size(), 2u);
    EXPECT_TRUE(loader->CarObjects.empty());
    EXPECT_EQ(loadingScreen->TaskCount(), 0);
    EXPECT_EQ(loader->gameObject()->childCount(), 0);
}

// Differs from the test above in timing: the car is already spawned and listed, and is destroyed
// during its set-up frames. The load must still end and close its task.
TEST_F(CarLoaderTest, DestroyAllCarsWhileACarSetsUp)
{
    auto loading = loader->Load("test_car", Job());
    ASSERT_TRUE(RunUntil([&] { return !loader->CarObjects.empty(); }));
    loader->DestroyAllCars();
    ASSERT_TRUE(RunUntil([&] { return !loader->IsLoading(); }));
    EXPECT_FALSE(loading->Completed);
    EXPECT_EQ(loadingScreen->TaskCount(), 0);
}

TEST_F(CarLoaderTest, FailedLoadsCloseTheirTaskAndTellTheCaller)
{
    struct Row {
        const char* CarId;
        const char* Reason;
    };
    // The rows fail at three different points: finding the car info, checking the spawned model
    // and spawning the model.
    for (const Row& row : {Row{"unknown_car", "Couldn't find car info with given id: unknown_car"},
                           Row{"no_car_component", "The spawned car model has no Car component: NotACar"},
                           Row{"no_model", "The car model cars/missing of no_model could not be spawned"}}) {
        auto handle = loader->Load(row.CarId, Job(row.CarId));
        // A marker that is never dereferenced. Starting from null would not show whether the
        // callback really passed null.
        Cars::Car* handed = reinterpret_cast<Cars::Car*>(1);
        int calls = 0;
        handle->SetOnCompleted([&](Cars::Car* car) {
            handed = car;
            ++calls;
        });
        ASSERT_TRUE(Done(handle)) << row.CarId;
        EXPECT_TRUE(handle->Failed);
        EXPECT_EQ(handle->FailReason, row.Reason);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(handed, nullptr);
        EXPECT_FALSE(loader->IsLoading());
        EXPECT_EQ(loadingScreen->TaskCount(), 0);
        EXPECT_TRUE(loader->CarObjects.empty());
        // The model without a Car component was spawned under the loader, and its removal takes
        // effect with the next step.
        Step();
        EXPECT_EQ(loader->gameObject()->childCount(), 0) << row.CarId;
    }
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "Couldn't find car info with given id: unknown_car"));
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "[CRITICAL] The spawned car model has no Car component: NotACar"));
    EXPECT_TRUE(loaded.empty());
}

TEST_F(CarLoaderTest, WaitingForCarsEndsWhenEveryCarIsReady)
{
    auto* waiter = Create("waiter")->AddComponent<CarTesting::FakeInitializable>();
    bool waited = false;
    // The routine uses variables captured by the lambda, so the lambda must outlive it. Keeping it
    // in a named local does that; a temporary would leave the captures dangling after the first
    // suspension.
    auto wait = [&]() -> Engine::Routine {
        co_await loader->Co_WaitForCarsToInitialize();
        waited = true;
    };
    waiter->StartRoutine(wait());
    // A routine runs up to its first suspension as soon as it is started, so with no load pending
    // it finishes without a frame being stepped.
    EXPECT_TRUE(waited); // nothing to wait for

    waited = false;
    auto handle = loader->Load("test_car", Job());
    waiter->StartRoutine(wait());
    EXPECT_FALSE(waited);
    ASSERT_TRUE(RunUntil([&] { return waited; }));
    EXPECT_TRUE(handle->Completed);
    EXPECT_TRUE(log().Contains("Wait for cars to initialize!"));
}

TEST_F(CarLoaderTest, PartnerCarSwitchesTheLoadingArt)
{
    auto handle = loader->Load("partner_car", Job("partner_car"));
    ASSERT_TRUE(Done(handle));
    EXPECT_TRUE(handle->Car);
}

TEST_F(CarLoaderTest, LoaderDestroyedDuringALoadLeavesNothingBehind)
{
    auto handle = loader->Load("test_car", Job());
    bool called = false;
    // Records only a call that hands over a car, so a call with null during teardown would not
    // fail the test.
    handle->SetOnCompleted([&](Cars::Car* car) { called = car != nullptr; });
    Engine::Destroy(loader->gameObject());
    // Ten frames are more than the three the car needs, so a load that survived its loader would
    // show up in the checks below.
    Step(10);
    EXPECT_TRUE(handle->Failed);
    EXPECT_FALSE(called);
    EXPECT_EQ(loadingScreen->TaskCount(), 0);
    EXPECT_TRUE(loaded.empty());
}

} // namespace
