#pragma once
// The fender game of one wheel: the finger slides along an arc drawn over the fender, collecting
// its points one after the other from the end drawn at random; each point moves the fender
// brush along its path to the same share and wipes that much more mud off from that side.
#include "detailing/minigames/AMiniGame.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/di/Injectable.h"

namespace Cameras {
class VirtualCameraCleaningCarElement;
}
namespace Cars::CarElements {
class CarFenderMud;
class ICarWheelRim;
} // namespace Cars::CarElements
namespace Core {
class VibrationsManager;
}
namespace Core::UserInput {
class InputManager;
}
namespace Engine {
class Camera;
class Transform;
} // namespace Engine

namespace Detailing::Tools {

class APath;
class FollowArc;
class WheelRimFenderBrush;

class FenderCleaningMiniGame : public AMiniGame, public Engine::IInjectable {
public:
    static constexpr float IndicatorLift = 0.075f;

    // -- authored
    Engine::Ref<FollowArc> _followArc;
    Engine::Ref<APath> _brushCleaningPath;
    float _vibrationsRate = 4.0f; // pulses per second at most
    Engine::Ref<Engine::Transform> _holdIndicator;
    Engine::Ref<Cars::CarElements::CarFenderMud> _mud; // else the wheel's, from its container

    // -- set by the stage (and the rim) before StartGame
    Engine::Camera* MainCamera = nullptr;
    Detailing::Tools::WheelRimFenderBrush* WheelRimFenderBrush = nullptr;
    Cameras::VirtualCameraCleaningCarElement* VirtualCameraCleaningCarElement = nullptr;
    Cars::CarElements::ICarWheelRim* Rim = nullptr;

    FollowArc* GetFollowArc() const { return _followArc.get(); }
    APath* BrushCleaningPath() const { return _brushCleaningPath.get(); }

    void Inject(Engine::DiContainer& container) override;
    void StartGame() override;
    void StopGame() override;
    void RemoveFenderMud();
    // Points away from the wheel's centre, in the game's own plane.
    Engine::Vector3 GetBrushUp(float t) const;

    void Start() override;

protected:
    void OnUpdate() override;

private:
    void SetIndicatorVisible(bool visible);

    Core::VibrationsManager* _vibrationsManager = nullptr;
    Core::UserInput::InputManager* _input = nullptr;
    float _nextVibrationTime = 0.0f;
};

} // namespace Detailing::Tools
