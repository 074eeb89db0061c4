/*
 * Holds the can at a fixed offset from the camera and flies pieces of trash into it. Each piece
 * gets its own routine, which announces the pickup, opens the lid, moves the piece frame by frame,
 * then closes the lid and hides the piece. The routines share the can's visuals and the _flights
 * counter, which switching the tool off resets.
 */
#include "detailing/tools/TrashCanController.h"

#include "core/AppConstants.h"
#include "detailing/tools/TrashCanToolVisual.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace Detailing::Tools {

void TrashCanController::InitilizeTool()
{
    ADetailingTool::InitilizeTool();
    if (Engine::Transform* model = ToolTransform())
        model->SetLocalPosition(Engine::Vector3::zero());
}

void TrashCanController::DeInitializeTool()
{
    StopAllRoutines();
    // A stopped routine never reaches its own decrement, so the counter is cleared by hand.
    _flights = 0;
    ADetailingTool::DeInitializeTool();
}

void TrashCanController::OnLateUpdate()
{
    // The can stays beside the view; it never follows the finger.
    const Engine::Camera* camera = MainCamera();
    Engine::Transform* model = ToolTransform();
    if (!camera || !model)
        return;
    const Engine::Transform* cam = camera->transform();
    const Engine::Vector3 offset = _toolSettings.InitialOffsetFromCamera;
    // The offset is measured along the camera's own axes: (0.3, -0.2, 0.5) means 0.3 to the right,
    // 0.2 down and 0.5 ahead, wherever the camera looks.
    model->SetPosition(cam->position() + cam->right() * offset.x + cam->up() * offset.y + cam->forward() * offset.z);
    model->SetRotation(Engine::Quaternion::LookRotation(cam->forward(), cam->up()));
}

Engine::Vector3 TrashCanController::EntryPoint() const
{
    // Without can visuals or an entry transform, pieces fly to the controller's own position.
    auto* can = dynamic_cast<TrashCanToolVisual*>(ToolVisuals());
    if (can && can->TrashIn())
        return can->TrashIn()->position();
    return transform()->position();
}

void TrashCanController::AnimateTrashIn(Engine::Transform* trash)
{
    if (trash == nullptr)
        return;
    StartRoutine(Co_AnimateTrashIn(trash));
}

Engine::Routine TrashCanController::Co_AnimateTrashIn(Engine::Ref<Engine::Transform> trash)
{
    ++_flights;
    const Engine::Vector3 start = trash->position();
    _trashPickedUp(start);
    if (auto* can = dynamic_cast<TrashCanToolVisual*>(ToolVisuals()))
        can->OpenLid();
    float elapsed = 0.0f;
    while (elapsed <= _trashInAnimationDuration) {
        // The piece may be destroyed between frames; the flight then ends early, but the lid and
        // the counter are still dealt with below.
        if (!trash)
            break;
        const float t = Engine::Mathf::Clamp01(elapsed / _trashInAnimationDuration);
        if (t >= LayerSwitchShare)
            trash->gameObject()->SetLayerRecursively(Core::AppConstants::FirstPersonLayerIndex);
        // Squaring makes the piece start slowly and speed up. Halfway in time, t = 0.5 gives s =
        // 0.25, which is only the middle of the first leg; the top is reached at t of about 0.71.
        const float s = t * t;
        // The target is read again each frame because the can moves with the camera during the
        // flight.
        const Engine::Vector3 end = EntryPoint();
        // The top lies ArcHeight above the higher end: heights 0 and 1.2 give 1.7. The path is two
        // straight legs through that point.
        const Engine::Vector3 mid((start.x + end.x) * 0.5f, std::max(start.y, end.y) + ArcHeight, (start.z + end.z) * 0.5f);
        trash->SetPosition(s < 0.5f ? Engine::Vector3::Lerp(start, mid, 2.0f * s) : Engine::Vector3::Lerp(mid, end, 2.0f * s - 1.0f));
        co_await Engine::NextFrame();
        elapsed += Engine::Time::deltaTime();
    }
    // The visuals are looked up again, as they may have changed while the routine was waiting.
    if (auto* can = dynamic_cast<TrashCanToolVisual*>(ToolVisuals()))
        can->CloseLid();
    if (trash)
        trash->gameObject()->SetActive(false);
    --_flights;
}

} // namespace Detailing::Tools
