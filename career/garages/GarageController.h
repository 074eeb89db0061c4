#pragma once
// Selects a garage and loads its scene on top of the main scene (one garage scene at a time),
// reports the load's progress and holds the loaded scene's data once the scene registers it.
// Every load request is answered: at once for a garage already loaded, after the running load
// for a request made while one runs, and as a failure for an unknown or empty id.
#include "career/garages/GarageSceneData.h"
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/routines/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Cameras {
class CamerasManager;
} // namespace Cameras
namespace Cars {
class CarLoader;
} // namespace Cars
namespace Core::Scenes {
class ISceneLoader;
} // namespace Core::Scenes
namespace Engine {
class SignalBus;
} // namespace Engine
namespace Persistent {
class IPersistentManager;
} // namespace Persistent
namespace UI {
class LoadingScreen;
} // namespace UI

namespace Career {

struct GarageInfo;
struct GaragesCollection;

class GarageController : public Engine::Component, public Engine::IInjectable {
public:
    // True when the garage asked for is the one loaded.
    using LoadedCallback = std::function<void(bool loaded)>;
    static constexpr float SettleSeconds = 0.5f;

    void Inject(Engine::DiContainer& container) override;

    // False when the garage is not owned.
    bool SelectGarage(const std::string& garageId);
    // False when no garage is selected; loading it puts the cars on slot 0.
    bool LoadSelectedGarage();
    void LoadGarage(const std::string& garageId, LoadedCallback onLoaded);
    bool IsGarageSelected();
    // Empty (logged) when none is selected.
    std::string GetSelectedGarageId();
    const GarageInfo* GetSelectedGarageInfo();
    void SetGarageInfo(std::shared_ptr<Career::GarageSceneData> data);

    bool IsLoading() const { return _isGarageSceneLoading; }
    float LoadingProgress() const { return _loadingProgress; }
    Career::GarageSceneData* GarageSceneData() const { return _garageSceneData.get(); }
    // The id of the garage whose scene is loaded or loading; empty before the first load.
    const std::string& LoadedGarageId() const { return _loadedGarageId; }

private:
    struct WaitingRequest {
        std::string GarageId;
        LoadedCallback OnLoaded;
    };

    Engine::Routine Co_LoadGarage(std::string garageId, LoadedCallback onLoaded);
    void AnswerWaitingRequests();
    void PlaceCarsOnFirstSlot();

    const GaragesCollection* _garagesCollection = nullptr;
    Persistent::IPersistentManager* _persistentManager = nullptr;
    Core::Scenes::ISceneLoader* _sceneLoader = nullptr;
    Cameras::CamerasManager* _camerasManager = nullptr;
    Cars::CarLoader* _carLoader = nullptr;
    UI::LoadingScreen* _loadingScreen = nullptr;
    Engine::SignalBus* _signalBus = nullptr;

    bool _isGarageSceneLoading = false;
    float _loadingProgress = 0.0f;
    std::shared_ptr<Career::GarageSceneData> _garageSceneData;
    std::string _loadedGarageId;
    std::vector<WaitingRequest> _waitingRequests;
};

} // namespace Career
