#pragma once
// Objects of the main scene bound as instances: the application state machine, the main
// camera, the cameras manager and the tool sounds' collection (the detailing controllers join
// as they are built).
#include "engine/di/IInstaller.h"

namespace Cameras {
class CamerasManager;
} // namespace Cameras
namespace Core::States {
class AppStatesManager;
} // namespace Core::States
namespace Detailing::Tools {
class ToolsSFXCollection;
} // namespace Detailing::Tools
namespace Engine {
class Camera;
} // namespace Engine

namespace Core::Installers {

class MainInstaller : public Engine::IInstaller {
public:
    MainInstaller(States::AppStatesManager& appStatesManager, Engine::Camera& mainCamera, Cameras::CamerasManager& camerasManager,
                  Detailing::Tools::ToolsSFXCollection* toolsSFXCollection = nullptr)
        : _appStatesManager(appStatesManager), _mainCamera(mainCamera), _camerasManager(camerasManager),
          _toolsSFXCollection(toolsSFXCollection)
    {
    }
    void InstallBindings(Engine::DiContainer& container) override;

private:
    States::AppStatesManager& _appStatesManager;
    Engine::Camera& _mainCamera;
    Cameras::CamerasManager& _camerasManager;
    Detailing::Tools::ToolsSFXCollection* _toolsSFXCollection;
};

} // namespace Core::Installers
