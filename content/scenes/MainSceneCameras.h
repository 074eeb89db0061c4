#pragma once
// The main scene's camera controllers: the cameras manager with the detailing rigs and views
// under it (the stages find them by class).
namespace Cameras {
class CamerasManager;
} // namespace Cameras

namespace Content {

Cameras::CamerasManager* BuildMainSceneCameras();

} // namespace Content
