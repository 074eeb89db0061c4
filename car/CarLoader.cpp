/*
 * Spawns car models in routines and keeps two lists: _handles for loads still running, CarObjects
 * for spawned cars, including those still setting up. Load tracks a handle and starts Co_Load,
 * which spawns the model, injects it, waits until the car is ready and then reports through the
 * handle. EndLoad or OnDestroy closes each tracked load. The Destroy methods work on CarObjects,
 * while StopLoading only marks handles, which Co_Load reads at its end. Inject must come before
 * the first Load.
 */
#include "car/CarLoader.h"

#include "car/Car.h"
#include "car/CarInfo.h"
#include "car/CarLoaderHandle.h"
#include "career/jobs/GameJob.h"
#include "core/catalogues/CarsCollection.h"
#include "core/signals/GameSignals.h"
#include "core/ui/loading/LoadingScreen.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"

#include <algorithm>

namespace Cars {

void CarLoader::Inject(Engine::DiContainer& container)
{
    _diContainer = &container;
    _carsCollection = container.Resolve<Core::Catalogues::CarsCollection>();
    _loadingScreen = container.Resolve<UI::LoadingScreen>();
    _signalBus = container.Resolve<Engine::SignalBus>();
}

std::shared_ptr<CarLoaderHandle> CarLoader::Load(const std::string& carId, std::shared_ptr<Career::GameJob> gameJobToAssign)
{
    Engine::Log::Info("Load car " + carId + " with job guid: " + (gameJobToAssign ? gameJobToAssign->Guid : std::string()));
    // Matching goes by the job object and ignores carId: a second call for the same job with
    // another car id gets the first load's handle, and two calls without a job match each other
    // too. A stopped handle is skipped, so a new load can start while the old one winds down.
    for (const auto& running : _handles) {
        if (running->GameJobToAssign == gameJobToAssign && !running->Stopped) {
            Engine::Log::Info("Already found handle with gived job guid, returning existing one.");
            return running;
        }
    }
    auto handle = std::make_shared<CarLoaderHandle>();
    handle->GameJobToAssign = gameJobToAssign;
    const CarInfo* carInfo = _carsCollection ? _carsCollection->Get(carId) : nullptr;
    if (!carInfo) {
        Engine::Log::Error("Couldn't find car info with given id: " + carId);
        // Callers wait for Completed: the handle says at once that nothing comes.
        handle->Fail("Couldn't find car info with given id: " + carId);
        return handle;
    }
    // Tracked before the routine starts, so EndLoad finds the handle however early the load ends.
    // A failed lookup has returned above and never counts as loading.
    _handles.push_back(handle);
    StartRoutine(Co_Load(handle, *carInfo));
    return handle;
}

// The handle is held by value and stays alive across the waits; carInfo is a reference, so the
// catalogue entry must stay in place until the load ends.
Engine::Routine CarLoader::Co_Load(std::shared_ptr<CarLoaderHandle> handle, const CarInfo& carInfo)
{
    if (carInfo.VexmorPackOnly && _loadingScreen)
        _loadingScreen->SetVexmorArt();
    // Paired with TaskCompleted in EndLoad, or in OnDestroy when the routine is cut short. A new
    // exit from this routine must call EndLoad too, or the loading-screen task stays open and
    // IsLoading() stays true.
    if (_loadingScreen)
        _loadingScreen->TaskStarted();

    const Engine::AssetHandle<Engine::GameObject> instantiation =
        Engine::Assets::Of(*world()).InstantiateAsync(carInfo.CarAsset, transform());
    handle->AssetInstantiateHandle = instantiation;
    co_await instantiation;

    Engine::GameObject* instance = instantiation.Result();
    if (!instance) {
        Engine::Log::Error("[CRITICAL] The car model " + carInfo.CarAsset + " of " + carInfo.Id + " could not be spawned");
        handle->Fail("The car model " + carInfo.CarAsset + " of " + carInfo.Id + " could not be spawned");
        EndLoad(handle);
        co_return;
    }
    const Engine::Ref<Car> car = instance->GetComponent<Car>();
    if (!car) {
        Engine::Log::Error("[CRITICAL] The spawned car model has no Car component: " + instance->name());
        // Nothing else would ever release it, and the caller must not wait for it.
        Engine::Assets::Of(*world()).Release(instantiation);
        handle->Fail("The spawned car model has no Car component: " + instance->name());
        EndLoad(handle);
        co_return;
    }

    car->SetGameJob(handle->GameJobToAssign);
    _diContainer->InjectGameObject(*instance);
    // Listed before it is ready, so that a lookup by job or a Destroy call also reaches a car that
    // is still setting up.
    CarObjects.push_back(car);
    car->Initialize();

    // The reference is tested again after each wait because the car can be released between
    // frames. A set-up progress of 0.4 shows as 0.5 + 0.5 * 0.4 = 0.7.
    while (car && !car->Ready()) {
        handle->Progress = 0.5f + 0.5f * car->InitializationProgress();
        co_await Engine::NextFrame();
    }

    if (!car) {
        // Released while it was setting up (all cars were destroyed): nothing to hand over.
        RemoveCar(nullptr);
    } else if (!handle->Stopped) {
        handle->Complete(*car);
    } else {
        RemoveCar(car.get());
        Release(*car);
    }
    if (_signalBus)
        _signalBus->TryFire(Core::Signals::CarLoadedSignal(car));
    EndLoad(handle);
}

void CarLoader::EndLoad(const std::shared_ptr<CarLoaderHandle>& handle)
{
    if (_loadingScreen)
        _loadingScreen->TaskCompleted();
    // Erasing the last handle turns IsLoading() false, which is what Co_WaitForCarsToInitialize
    // waits for.
    std::erase(_handles, handle);
}

Car* CarLoader::GetCarWithJobGuid(std::string_view jobGuid)
{
    for (const auto& car : CarObjects)
        if (car && car->GameJob() && car->GameJob()->Guid == jobGuid)
            return car.get();
    Engine::Log::Info("There is no car loaded with given job guid: " + std::string(jobGuid));
    return nullptr;
}

void CarLoader::DestroyCarWithJobGuid(std::string_view jobGuid)
{
    // Runs backwards because erasing shifts the later entries down: erasing index 1 of three moves
    // index 2 to 1, which was visited already, and the loop goes on with 0.
    for (int i = static_cast<int>(CarObjects.size()) - 1; i >= 0; --i) {
        const Engine::Ref<Car> car = CarObjects[static_cast<std::size_t>(i)];
        if (!car) {
            CarObjects.erase(CarObjects.begin() + i);
            continue;
        }
        if (car->GameJob() && car->GameJob()->Guid == jobGuid) {
            // Copied before the release, since the signal is fired when the car may no longer be
            // read.
            const std::string carId = car->CarId();
            Release(*car);
            CarObjects.erase(CarObjects.begin() + i);
            if (_signalBus)
                _signalBus->TryFire(Core::Signals::CarUnloadedSignal(carId));
        }
    }
}

void CarLoader::DestroyAllCars()
{
    for (const auto& car : CarObjects) {
        if (!car)
            continue;
        const std::string carId = car->CarId();
        Release(*car);
        if (_signalBus)
            _signalBus->TryFire(Core::Signals::CarUnloadedSignal(carId));
    }
    CarObjects.clear();
    // Cars already spawned were released above; this catches loads whose model has not arrived
    // yet, which release their car themselves.
    StopLoading();
}

void CarLoader::StopLoading()
{
    Engine::Log::Info("Stopping all loading cars");
    // Only a mark: the handles stay tracked until their routines end, so IsLoading() stays true
    // for now.
    for (const auto& handle : _handles)
        handle->Stopped = true;
}

Engine::Routine CarLoader::Co_WaitForCarsToInitialize()
{
    Engine::Log::Info("Wait for cars to initialize!");
    Engine::WaitWhile loading([this] { return IsLoading(); });
    co_await loading;
    // A copy, because CarObjects can change during the waits and would invalidate the loop's
    // iterators. Cars that arrive after this point are not waited for.
    const std::vector<Engine::Ref<Car>> cars = CarObjects;
    for (const auto& car : cars) {
        // A car released meanwhile has nothing left to wait for.
        Engine::WaitUntil ready([car] { return !car || car->Ready(); });
        co_await ready;
    }
}

void CarLoader::Release(Car& car)
{
    // Destroys the object directly when the asset system reports that it did not release the
    // instance.
    if (!Engine::Assets::Of(*world()).ReleaseInstance(car.gameObject()))
        Engine::Destroy(car.gameObject());
}

void CarLoader::RemoveCar(const Car* car)
{
    // Each call also sweeps out entries whose car is gone; with null it removes just those.
    std::erase_if(CarObjects, [car](const Engine::Ref<Car>& entry) { return !entry || entry.get() == car; });
}

void CarLoader::OnDestroy()
{
    // The load routines stop with this component: their callers and the loading screen are
    // told now, and nothing of theirs runs later.
    const std::vector<std::shared_ptr<CarLoaderHandle>> handles = std::move(_handles);
    _handles.clear();
    for (const auto& handle : handles) {
        if (_loadingScreen)
            _loadingScreen->TaskCompleted();
        if (!handle->Stopped && !handle->Completed)
            handle->Fail("The car loader was destroyed during the load");
    }
}

} // namespace Cars
