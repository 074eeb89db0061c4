/*
 * Plays a strike as a routine. Hit shows the hammer and starts Co_Strike, which poses it by the
 * pane, winds it up, waits, shatters the window, swings back and hides it. Striking() stays true
 * from the routine's first step to its last.
 */
#include "detailing/tools/WindowHammer.h"

#include "car/elements/ICarWindow.h"
#include "core/haptics/VibrationsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"

namespace Detailing::Tools {

void WindowHammer::Inject(Engine::DiContainer& container)
{
    ADetailingTool::Inject(container);
    _vibrationsManager = container.TryResolve<Core::VibrationsManager>();
}

void WindowHammer::Hit(Cars::CarElements::ICarWindow& window, std::function<void()> onFinished)
{
    if (_hammer)
        _hammer->gameObject()->SetActive(true);
    // A strike cut off during its wind-up never reaches ShatterWindow, so its onFinished is
    // dropped with it.
    StopAllRoutines();
    StartRoutine(Co_Strike(window, std::move(onFinished)));
}

Engine::Routine WindowHammer::Co_Strike(Cars::CarElements::ICarWindow& window, std::function<void()> onFinished)
{
    _striking = true;
    if (_hammer)
        Engine::Tweens::Kill(_hammer);
    const Engine::Vector3 centre = window.MeshRenderer() ? window.MeshRenderer()->bounds().center : window.Transform()->position();
    const Engine::Vector3 offset = window.CameraOffset();
    // A near-zero camera offset has no usable direction, so the hammer then gets no outward shift.
    const Engine::Vector3 out = offset.magnitude() < 0.00001f ? Engine::Vector3::zero() : offset.normalized();
    const float height = _meshRenderer ? _meshRenderer->bounds().extents.y * 2.0f : 0.0f;
    WindowHit(centre);
    const Engine::Camera* camera = MainCamera();
    const Engine::Quaternion view = camera ? camera->transform()->rotation() : Engine::Quaternion::identity();
    // Multiplying the yaw from the left turns the view about the world's up axis; the wind-up
    // below is multiplied from the right and so tilts about the hammer's own right axis.
    const Engine::Quaternion rest = Engine::Quaternion::AngleAxis(YawDegrees, Engine::Vector3::up()) * view;
    if (_hammer) {
        // The drop is the mesh's full height: a half-extent of 0.15 lowers the hammer by 0.3.
        _hammer->SetPositionAndRotation(centre + out * 0.1f - Engine::Vector3(0.0f, height, 0.0f), rest);
        Engine::Tweens::Rotate(_hammer, rest * Engine::Quaternion::AngleAxis(WindUpDegrees, Engine::Vector3::right()), WindUpSeconds)
            .SetEase(Engine::Ease::InQuad);
    }
    // The window may go with its car during the wind-up.
    const Engine::Ref<Engine::Component> alive = dynamic_cast<Engine::Component*>(&window);
    // The wind-up tween fills 0.15 s of this 0.4 s wait, so the hammer holds its raised pose for
    // about 0.25 s.
    co_await Engine::WaitForSeconds(WindUpWait);

    if (_vibrationsManager)
        _vibrationsManager->Heavy();
    // If the window is gone, onFinished is not run either, but the hammer still swings back and
    // hides.
    if (alive)
        window.ShatterWindow(std::move(onFinished));
    if (_hammer)
        Engine::Tweens::Rotate(_hammer, rest, SwingBackSeconds);
    co_await Engine::WaitForSeconds(SwingBackSeconds);

    if (_hammer) {
        Engine::Tweens::Kill(_hammer);
        _hammer->gameObject()->SetActive(false);
    }
    _striking = false;
}

} // namespace Detailing::Tools
