/*
 * Stateless helpers for tools that aim at glass. Two gather the colliders a hit may count on, two
 * turn a screen point into viewport space and measure it against an earlier one, and the last
 * glides a model to a hit point. The earlier viewport point belongs to the caller, because nothing
 * is remembered here between calls.
 */
#include "detailing/tools/GlassToolAim.h"

#include "car/elements/ICarCleanableLight.h"
#include "car/elements/ICarMirror.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

namespace Detailing::Tools {

std::vector<Engine::Collider*> GlassToolAim::LampColliders(const Cars::CarElements::ICarCleanableLight* light)
{
    std::vector<Engine::Collider*> colliders;
    if (!light)
        return colliders;
    const auto add = [&](const Cars::CarElements::ICarCleanableLight* lamp) {
        if (!lamp || !lamp->Transform())
            return;
        // A null collider is never stored, so callers can use the entries without checking.
        // Repeats are not filtered: a lamp that lists itself among its connected lamps appears
        // twice.
        if (auto* collider = lamp->Transform()->gameObject()->GetComponent<Engine::Collider>())
            colliders.push_back(collider);
    };
    add(light);
    for (const Cars::CarElements::ICarCleanableLight* connected : light->ConnectedLights())
        add(connected);
    return colliders;
}

std::vector<Engine::Collider*> GlassToolAim::MirrorColliders(const Cars::CarElements::ICarMirror* mirror)
{
    if (!mirror || !mirror->Transform())
        return {};
    return mirror->Transform()->gameObject()->GetComponentsInChildren<Engine::Collider>();
}

Engine::Vector3 GlassToolAim::Viewport(const Engine::Camera& camera, float screenX, float screenY)
{
    return camera.ScreenToViewportPoint(Engine::Vector3(screenX, screenY, 0.0f));
}

bool GlassToolAim::Moved(const Engine::Vector3& viewport, const Engine::Vector3& last)
{
    // Squared lengths are compared to avoid a square root: a step of 0.002 gives 0.000004 against
    // the limit of 0.000001 and counts, while 0.0005 gives 0.00000025 and does not.
    return (viewport - last).sqrMagnitude() >= MinMoveSqr;
}

void GlassToolAim::TweenTo(Engine::Transform& model, const Engine::Vector3& hit, const Engine::Vector3& direction, float offset,
                           const std::function<void(const Engine::Vector3&)>& onStart, std::function<void()> onShot)
{
    // Earlier tweens on the model are ended first, otherwise two shots in quick succession would
    // pull it toward two spots at once.
    Engine::Tweens::Kill(&model);
    // This holds the distance only for a unit-length direction: a hit at z = 5 along +z with
    // offset 0.2 ends at z = 4.8.
    const Engine::Vector3 end = hit - direction * offset;
    Engine::Tweens::Move(&model, end, PlacementSeconds).OnStart([onStart, end] {
        if (onStart)
            onStart(end);
    });
    // The shot hangs on the end of the turn, which lasts as long as the move started above.
    Engine::Tweens::Rotate(&model, Engine::Quaternion::LookRotation(direction, Engine::Vector3::up()), PlacementSeconds)
        .OnComplete([shot = std::move(onShot)] {
            if (shot)
                shot();
        });
}

} // namespace Detailing::Tools
