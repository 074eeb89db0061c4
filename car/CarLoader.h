#pragma once
// Turns a customer job into a car on screen and owns every live car: instantiates the car
// model under itself, injects it, sets it up and reports through a CarLoaderHandle; finds cars
// by job, releases them and announces loads and releases on the signal bus.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"
#include "engine/routines/Routine.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Career {
class GameJob;
}
namespace Core::Catalogues {
class CarsCollection;
}
namespace Engine {
class SignalBus;
}
namespace UI {
class LoadingScreen;
}

namespace Cars {

class Car;
class CarLoaderHandle;
struct CarInfo;

class CarLoader : public Engine::Component, public Engine::IInjectable {
public:
    void Inject(Engine::DiContainer& container) override;

    // Starts the load of one car for one job, or joins the running load of that same job
    // object. Never null. An unknown car id gives a handle that has failed already.
    std::shared_ptr<CarLoaderHandle> Load(const std::string& carId, std::shared_ptr<Career::GameJob> gameJobToAssign);

    // The first car of that job (ordinal), or null (logged).
    Car* GetCarWithJobGuid(std::string_view jobGuid);
    // Releases every loaded car of that job; loads in progress go on.
    void DestroyCarWithJobGuid(std::string_view jobGuid);
    // Releases every loaded car and stops every load in progress.
    void DestroyAllCars();
    // Every load in progress releases its car once it is set up, instead of handing it over.
    void StopLoading();
    // Ends when no load is in progress and every car is ready.
    Engine::Routine Co_WaitForCarsToInitialize();

    bool IsLoading() const { return !_handles.empty(); }
    std::vector<Engine::Ref<Car>> CarObjects; // live cars, in the order they arrived

    void OnDestroy() override;

private:
    Engine::Routine Co_Load(std::shared_ptr<CarLoaderHandle> handle, const CarInfo& carInfo);
    // Ends a tracked load: the loading-screen task closes and the handle is untracked.
    void EndLoad(const std::shared_ptr<CarLoaderHandle>& handle);
    void Release(Car& car);
    void RemoveCar(const Car* car);

    Engine::DiContainer* _diContainer = nullptr;
    const Core::Catalogues::CarsCollection* _carsCollection = nullptr;
    Engine::Ref<UI::LoadingScreen> _loadingScreen;
    Engine::SignalBus* _signalBus = nullptr;
    std::vector<std::shared_ptr<CarLoaderHandle>> _handles;
};

} // namespace Cars
