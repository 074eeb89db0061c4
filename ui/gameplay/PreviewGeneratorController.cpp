/*
 * Draws one asset into a texture: it instantiates the object under this rig, places the camera by
 * the object's renderer bounds, renders to a temporary target and reads the pixels back. The
 * outcome is told twice: the handle is marked completed, and the callback runs once the controller
 * is free again. _isBusy is set while the routine works but is not tested in Generate, so a caller
 * has to check IsBusy first, as PreviewGenerator::Update does.
 */
#include "ui/gameplay/PreviewGeneratorController.h"

#include "core/utils/SceneObjectUtils.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "ui/gameplay/PreviewGenerator.h"

#include <algorithm>
#include <cmath>

namespace UI {

void PreviewGeneratorController::SetParts(Engine::Camera* camera, Engine::Light* light, int layerIndex)
{
    _camera = camera;
    _light = light;
    _layerIndex = layerIndex;
}

void PreviewGeneratorController::SetPreviewGenerator(PreviewGenerator* generator) { _previewGenerator = generator; }

// A rig enabled before SetPreviewGenerator has run does nothing here; Co_LoadScene registers it
// after setting the generator. A later enable registers it again.
void PreviewGeneratorController::OnEnable()
{
    if (_previewGenerator) _previewGenerator->RegisterController(this);
}

void PreviewGeneratorController::Generate(std::shared_ptr<PreviewGenerationHandle> handle, CompletionCallback onCompleted)
{
    StartRoutine(Co_Render(std::move(handle), std::move(onCompleted)));
}

Engine::Routine PreviewGeneratorController::Co_Render(std::shared_ptr<PreviewGenerationHandle> handle, CompletionCallback onCompleted)
{
    _isBusy = true;
    // The reference stays valid across the waits because the routine holds its own share of the
    // handle.
    const PreviewOrder& order = handle->Order;
    Engine::Assets& assets = Engine::Assets::Of(*world());
    Engine::AssetHandle<Engine::GameObject> instance = assets.InstantiateAsync(order.Asset, transform());
    Engine::WaitUntilOrSeconds arrived([instance] { return instance.IsDone(); }, InstantiateTimeoutSeconds);
    co_await arrived;
    Engine::GameObject* object = instance.Result();
    if (!object) {
        Engine::Log::Error("Couldn't render the preview " + order.CombinedId() + ": its asset " + order.Asset +
                           (arrived.TimedOut() ? " did not arrive in time" : " failed to load"));
        assets.Release(instance);
        // Completing the handle as failed ends its requester's wait, and clearing the flag before
        // the callback lets the queue move on.
        handle->Completed = true;
        handle->Failed = true;
        _isBusy = false;
        if (onCompleted) onCompleted(handle);
        co_return;
    }
    object->transform()->SetLocalPositionAndRotation(Engine::Vector3::zero(), Engine::Quaternion::identity());
    Utils::SceneObjectUtils::SetLayer(*object, _layerIndex);
    // Runs before PlaceCamera measures the object, so what it changes counts in the framing.
    if (order.PreviewObjectProcessor) order.PreviewObjectProcessor->Process(*object);
    auto* render = world()->GetSystem<Engine::RenderSystem>();
    std::shared_ptr<Engine::RenderTexture> target =
        render ? render->temporaryTargets().GetTemporary(order.Width, order.Height) : std::make_shared<Engine::RenderTexture>(order.Width, order.Height);
    if (_camera) {
        _camera->SetTargetTexture(target);
        PlaceCamera(*object->transform(), order.CameraSettings);
        // Taken after the camera is placed, so the light shines along the final view.
        if (_light) _light->transform()->SetForward(_camera->transform()->forward());
    }
    co_await Engine::NextFrame();

    if (_camera) {
        // The rig's light is on only while it draws: every enabled light reaches every view.
        if (_light) _light->SetEnabled(true);
        _camera->Render();
        if (_light) _light->SetEnabled(false);
        // Detached before the target goes back to the pool, where another user could get it.
        _camera->SetTargetTexture(nullptr);
    }
    co_await Engine::NextFrame();

    auto texture = std::make_shared<Engine::Texture2D>(order.Width, order.Height);
    texture->SetName(order.CombinedId());
    texture->SetWrapMode(Engine::TextureWrapMode::Clamp);
    if (!render || !render->renderer().ReadPixels(target.get(), 0, 0, order.Width, order.Height, *texture))
        Engine::Log::Error("Couldn't read back the preview " + order.CombinedId());
    texture->Apply();
    if (render) render->temporaryTargets().ReleaseTemporary(target);
    if (!handle->Completed) {
        handle->Result = texture;
        // The requester may see the picture now, a frame before the callback hands it to the
        // generator.
        handle->Completed = true;
    } else {
        handle->Result = texture; // released meanwhile: the generator drops it
    }
    assets.Release(instance);
    co_await Engine::NextFrame();

    _isBusy = false;
    if (onCompleted) onCompleted(handle);
}

Engine::Bounds PreviewGeneratorController::RenderersBounds(Engine::Transform& target)
{
    bool any = false;
    Engine::Bounds bounds(target.position(), Engine::Vector3(0.1f, 0.1f, 0.1f));
    for (Engine::MeshRenderer* renderer : target.gameObject()->GetComponentsInChildren<Engine::MeshRenderer>(false)) {
        // The first renderer replaces the small starting box; otherwise a model standing off its
        // pivot would get bounds stretched to the pivot.
        if (!any) bounds = renderer->bounds();
        else bounds.Encapsulate(renderer->bounds());
        any = true;
    }
    return bounds;
}

void PreviewGeneratorController::PlaceCamera(Engine::Transform& target, const PreviewCameraSettings& settings)
{
    if (!_camera) return;
    Engine::Transform* cam = _camera->transform();
    const Engine::Bounds bounds = RenderersBounds(target);
    Engine::Vector3 position = settings.CameraPosition;
    if (settings.OffsetFromBoundsCenter) position += bounds.center;
    cam->SetPosition(position);
    cam->SetRotation(settings.CameraRotation);
    _camera->SetFieldOfView(settings.Fov);
    if (settings.LookAtCenter) cam->LookAt(bounds.center);
    // Fitting keeps the direction from the chosen position to the centre and recomputes the
    // distance, so that a sphere as wide as the largest side just touches the view cone. For a 4 x
    // 2 x 1 box and a Fov of 70 that is 2 / sin(35 degrees), about 3.49.
    if (settings.FitInFrame) {
        cam->LookAt(bounds.center);
        const Engine::Vector3 size = bounds.size();
        const float largest = std::max({size.x, size.y, size.z});
        const float distance = largest * 0.5f / std::abs(std::sin(settings.Fov * Engine::Mathf::PI / 180.0f * 0.5f));
        cam->SetPosition(bounds.center - cam->forward() * distance);
    }
    // Rolled last and about the camera's own forward axis, since LookAt would overwrite an earlier
    // roll.
    cam->SetRotation(cam->rotation() * Engine::Quaternion::AngleAxis(settings.CameraRollAngle, Engine::Vector3::forward()));
    _camera->SetNearClipPlane(settings.ZNear);
    _camera->SetFarClipPlane(settings.ZFar);
}

} // namespace UI
