#pragma once
// Keeps the collections album in the save: a detailed entry for every catalogue car finished in
// a job, a tuned entry for every car instance tuned, and the photos the player takes of them.
#include "career/collections/CollectionsCar.h"
#include "career/collections/CollectionsPhotosStorage.h"
#include "core/save/SavedCarInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"

#include <string>
#include <vector>

namespace Core::Signals {
class CarTunedSignal;
class GameJobCompletedSignal;
} // namespace Core::Signals
namespace Engine {
class SignalBus;
class Texture2D;
} // namespace Engine
namespace Persistent {
class IPersistentManager;
} // namespace Persistent

namespace Career {

struct CollectionsState;

class CollectionsSystem : public Engine::Component, public Engine::IInjectable {
public:
    void Inject(Engine::DiContainer& container) override;
    void Construct(Persistent::IPersistentManager& persistent, Engine::SignalBus& bus, CollectionsPhotosStorage& photos);

    void ReportDetailedCar(const Persistent::SavedCarInfo& car);
    bool WasCarDetailed(const std::string& carId);
    // Null when the car was never detailed.
    CollectionsCar* GetDetailedCar(const std::string& carId);
    std::vector<CollectionsCar>& GetTunedCars();
    // Throw InvalidOperationException for a car that is not in the album (checked first);
    // a null texture is logged and stores nothing.
    void SubmitDetailingPhoto(const std::string& carId, Engine::Texture2D* texture);
    void SubmitTunedCarPhoto(const std::string& carGuid, Engine::Texture2D* texture);
    void LoadPhoto(const std::string& guid, const CollectionsPhotosStorage::LoadedCallback& callback);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    CollectionsState& State();
    void HandleGameJobCompleted(const Core::Signals::GameJobCompletedSignal& signal);
    void HandleCarTuned(const Core::Signals::CarTunedSignal& signal);
    // Clears the photo of every entry whose id is refused or whose file is gone.
    void CheckPhotos(std::vector<CollectionsCar>& entries, const std::string& kind);
    void StorePhoto(CollectionsCar& entry, Engine::Texture2D* texture);

    Persistent::IPersistentManager* _persistent = nullptr;
    Engine::SignalBus* _bus = nullptr;
    Engine::Ref<CollectionsPhotosStorage> _photos;
};

} // namespace Career
