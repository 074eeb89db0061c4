#pragma once
// The finished-car camera show of a garage slot (or of a car model): closes the doors, plays
// the car's completion effect, takes over the view above every other camera and plays three
// of its camera clips in a shuffled order.
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/routines/Routine.h"

#include <vector>

namespace Cars {
class Car;
} // namespace Cars

namespace Career {

class CompletedCameraAnimationController : public Engine::Component {
public:
    static constexpr int ShowPriority = 11000;
    static constexpr int ClipsPlayed = 3;
    static constexpr float CarEffectSeconds = 3.0f;

    void SetVirtualCamera(Engine::VirtualCamera* camera) { _virtualCamera = camera; }
    void SetAnimation(Engine::Animation* animation) { _animation = animation; }
    // The names of the animation's clips the show picks from.
    void SetClips(std::vector<std::string> clipNames) { _clips = std::move(clipNames); }
    const std::vector<std::string>& clips() const { return _clips; }
    Engine::VirtualCamera* virtualCamera() const { return _virtualCamera.get(); }

    void Awake() override;
    // Run by the caller to its end; a null car skips the doors and the effect.
    Engine::Routine Co_Play(Cars::Car* car);

private:
    Engine::Ref<Engine::VirtualCamera> _virtualCamera;
    Engine::Ref<Engine::Animation> _animation;
    std::vector<std::string> _clips;
};

} // namespace Career
