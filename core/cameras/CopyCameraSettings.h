#pragma once
// Keeps a second engine camera aligned with the first: at the end of every frame the target
// takes the source's parent, local pose and field of view.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/routines/Routine.h"

namespace Cameras {

class CopyCameraSettings : public Engine::Component {
public:
    void SetCameras(Engine::Camera* source, Engine::Camera* target)
    {
        _source = source;
        _target = target;
    }

    void OnEnable() override;
    // The copy itself (also run at the end of every frame while enabled).
    void Copy();

private:
    Engine::Routine Co_CopyAtEndOfFrame();

    Engine::Ref<Engine::Camera> _source;
    Engine::Ref<Engine::Camera> _target;
};

} // namespace Cameras
