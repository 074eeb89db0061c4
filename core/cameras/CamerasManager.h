#pragma once
// Activates one camera controller at a time: every activation first deactivates the one
// activated before. The controllers under the manager are found by their exact class; the
// garage scene's views are handed in directly.
#include "core/cameras/AVirtualCameraController.h"
#include "engine/core/Log.h"

#include <typeinfo>
#include <vector>

namespace Cameras {

class CamerasManager : public Engine::Component {
public:
    static constexpr int ActiveCameraPriority = 1000;
    static constexpr int InActiveCameraPriority = -1;

    void Awake() override;

    void ActivateCamera(AVirtualCameraController* controller);
    // The first controller under the manager whose class is exactly T; null (and none active)
    // when there is none.
    template <typename T>
    T* ActivateCamera()
    {
        DeActivateAll();
        for (auto& camera : _cameras)
            if (camera && typeid(*camera.get()) == typeid(T)) {
                T* found = static_cast<T*>(camera.get());
                ActivateFound(*found);
                return found;
            }
        return nullptr;
    }
    void DeActivateAll();

    // The controller activated last through the manager, null after DeActivateAll.
    AVirtualCameraController* activeController() const;

private:
    void ActivateFound(AVirtualCameraController& controller);

    std::vector<Engine::Ref<AVirtualCameraController>> _activatedCameras;
    std::vector<Engine::Ref<AVirtualCameraController>> _cameras;
};

} // namespace Cameras
