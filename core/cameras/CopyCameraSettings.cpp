/*
 * Runs an endless routine, started on enable, that calls Copy once the frame's updates are over,
 * so the target gets the source's pose of this frame and not of the one before.
 */
#include "core/cameras/CopyCameraSettings.h"

#include "core/utils/TransformCopyUtils.h"
#include "engine/core/Transform.h"

namespace Cameras {

void CopyCameraSettings::OnEnable() { StartRoutine(Co_CopyAtEndOfFrame()); }

Engine::Routine CopyCameraSettings::Co_CopyAtEndOfFrame()
{
    while (true) {
        co_await Engine::WaitForEndOfFrame();
        Copy();
    }
}

void CopyCameraSettings::Copy()
{
    // With either camera missing the copy is skipped, and the routine keeps going.
    if (!_source || !_target) return;
    Utils::TransformCopyUtils::RestoreTransform(*_target->transform(),
                                                Utils::TransformCopyUtils::GetTransformInfo(*_source->transform()));
    _target->SetFieldOfView(_source->fieldOfView());
}

} // namespace Cameras
