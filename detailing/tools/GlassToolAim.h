#pragma once
// What the glass tools share: the colliders that count as hitting a lamp or a mirror, whether
// the finger moved since the last rub, and the sprays' short tweened move to a shot's spot.
#include "engine/core/Vector3.h"

#include <functional>
#include <vector>

namespace Cars::CarElements {
class ICarCleanableLight;
class ICarMirror;
} // namespace Cars::CarElements
namespace Engine {
class Camera;
class Collider;
class Transform;
} // namespace Engine

namespace Detailing::Tools {

class GlassToolAim {
public:
    static constexpr float MinMoveSqr = 0.001f * 0.001f;
    static constexpr float PlacementSeconds = 0.1f;

    // The lamp's own collider, then each connected lamp's; lamps without one are skipped.
    static std::vector<Engine::Collider*> LampColliders(const Cars::CarElements::ICarCleanableLight* light);
    // Every collider on the mirror's object and below it.
    static std::vector<Engine::Collider*> MirrorColliders(const Cars::CarElements::ICarMirror* mirror);
    // The screen point in the camera's viewport; moved when it is at least 0.001 from `last`.
    static Engine::Vector3 Viewport(const Engine::Camera& camera, float screenX, float screenY);
    static bool Moved(const Engine::Vector3& viewport, const Engine::Vector3& last);
    // Moves the model to `offset` before `hit` along `direction` and turns it along the ray in a
    // short tween: onStart gets the end point as the move begins, onShot runs once it has turned.
    static void TweenTo(Engine::Transform& model, const Engine::Vector3& hit, const Engine::Vector3& direction, float offset,
                        const std::function<void(const Engine::Vector3&)>& onStart, std::function<void()> onShot);
};

} // namespace Detailing::Tools
