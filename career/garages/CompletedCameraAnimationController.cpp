/*
 * Shows the finished car by raising a virtual camera's priority and playing clips one after
 * another. Awake puts the camera at its resting priority of -1; Co_Play lifts it to ShowPriority
 * and returns it there at the end. Camera and animation are each checked before use, so either may
 * be absent.
 */
#include "career/garages/CompletedCameraAnimationController.h"

#include "car/Car.h"
#include "core/ravkit/utils/ListExtensions.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <string>

namespace Career {

void CompletedCameraAnimationController::Awake()
{
    if (_animation) _animation->Stop();
    if (_virtualCamera) _virtualCamera->SetPriority(-1);
}

Engine::Routine CompletedCameraAnimationController::Co_Play(Cars::Car* car)
{
    if (car) {
        car->CloseDoors();
        car->PlayCompletedAnimation(CarEffectSeconds);
    }
    if (_virtualCamera) _virtualCamera->SetPriority(ShowPriority);
    // Shuffles the stored list itself; taking its first entries then gives a random pick that uses
    // no entry twice.
    Ravkit::Modules::Utils::ListExtensions::Shuffle(_clips);
    if (_animation) _animation->Stop();
    const int count = std::min(ClipsPlayed, static_cast<int>(_clips.size()));
    // The show plays the clips it has; the content gives every slot three.
    if (count < ClipsPlayed)
        Engine::Log::Error("The finished-car show has " + std::to_string(_clips.size()) + " clips, it plays " +
                               std::to_string(ClipsPlayed),
                           name());
    for (int i = 0; i < count && _animation; ++i) {
        // A clip that Play refuses is skipped without a replacement, so the show gets shorter.
        if (!_animation->Play(_clips[static_cast<size_t>(i)])) continue;
        // Also ends the wait when the animation goes away while a clip is playing.
        Engine::WaitWhile playing([animation = _animation] { return animation && animation->isPlaying(); });
        co_await playing;
    }
    // Reached only when the routine runs to its end; until then the camera keeps ShowPriority.
    if (_virtualCamera) _virtualCamera->SetPriority(-1);
}

} // namespace Career
