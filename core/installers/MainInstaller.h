#pragma once
// Objects of the main scene bound as instances: the application state machine and the main
// camera (the cameras manager and the detailing controllers join as they are built).
#include "engine/di/IInstaller.h"

namespace Cameras {
class CamerasManager;
} // namespace Cameras
namespace Core::States {
class AppStatesManager;
} // namespace Core::States
namespace Engine {
class Camera;
} // namespace Engine

namespace Core::Installers {

class MainInstaller : public Engine::IInstaller {
public:
    MainInstaller(States::AppStatesManager& appStatesManager, Engine::Camera& mainCamera, Cameras::CamerasManager& camerasManager)
        : _appStatesManager(appStatesManager), _mainCamera(mainCamera), _camerasManager(camerasManager)
    {
    }
    void InstallBindings(Engine::DiContainer& container) override;

private:
    States::AppStatesManager& _appStatesManager;
    Engine::Camera& _mainCamera;
    Cameras::CamerasManager& _camerasManager;
};

} // namespace Core::Installers
