/*
 * Advances a timer each frame and sets the path position to its share of the loop: 2.5 s of 5
 * gives 0.5.
 */
#include "core/cameras/LoopCameraOnDollyTrack.h"

#include "engine/core/World.h"

namespace Cameras {

void LoopCameraOnDollyTrack::Update()
{
    _timer += world()->time().deltaTime;
    float position = 0.0f;
    // Time past the end is dropped. A duration of zero also lands here, which keeps the position
    // at 0.
    if (_timer >= _loopDuration)
        _timer = 0.0f;
    else if (_loopDuration > 0.0f)
        position = _timer / _loopDuration;
    if (_virtualCamera) _virtualCamera->dolly().SetPathPosition(position);
}

} // namespace Cameras
