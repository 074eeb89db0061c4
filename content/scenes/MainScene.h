#pragma once
// The main scene as authored: the application state machine with its states, the main camera.
// Built into the active scene before its container starts, so nothing wakes yet.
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
namespace UI {
class UIManager;
} // namespace UI

namespace Content {

struct MainSceneObjects {
    Core::States::AppStatesManager* appStatesManager = nullptr;
    Engine::Camera* mainCamera = nullptr;
    UI::UIManager* uiManager = nullptr;
    Cameras::CamerasManager* camerasManager = nullptr;
    Detailing::Tools::ToolsSFXCollection* toolsSFXCollection = nullptr;
};

MainSceneObjects BuildMainScene();

} // namespace Content
