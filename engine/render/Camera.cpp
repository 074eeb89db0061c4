/*
 * Turns a camera's settings and its transform's pose into matrices, pixel rectangles, point
 * conversions and rays. The screen conversions go through viewport space, and the pixel size they
 * use comes from TargetSize: the target texture, else the renderer's screen, else fixed defaults.
 * The matrices are computed afresh on every call, so a changed setting or moved transform takes
 * effect at once. Drawing itself is handed to the world's RenderSystem.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SceneQuery.h"

#include <algorithm>

namespace Engine {

std::vector<Camera*> Camera::allCameras()
{
    World* world = World::Current();
    return world != nullptr ? allCameras(*world) : std::vector<Camera*>{};
}

std::vector<Camera*> Camera::allCameras(World& world)
{
    std::vector<Camera*> cameras = FindEnabledComponents<Camera>(world);
    // A stable sort keeps cameras of equal depth in the order the query found them, so their
    // drawing order does not flicker between calls.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    return cameras;
}

Camera* Camera::main()
{
    World* world = World::Current();
    if (world == nullptr)
        return nullptr;
    for (Camera* camera : FindEnabledComponents<Camera>(*world))
        if (camera->gameObject()->CompareTag(MainCameraTag))
            return camera;
    return nullptr;
}

void Camera::TargetSize(int& width, int& height) const
{
    if (_target != nullptr) {
        width = _target->width();
        height = _target->height();
        return;
    }
    World* w = world();
    const RenderSystem* system = w != nullptr ? w->GetSystem<RenderSystem>() : nullptr;
    width = system != nullptr ? system->renderer().screenWidth() : RenderSystem::DefaultScreenWidth;
    height = system != nullptr ? system->renderer().screenHeight() : RenderSystem::DefaultScreenHeight;
}

Rect Camera::pixelRect() const
{
    int width = 0;
    int height = 0;
    TargetSize(width, height);
    return Rect(_rect.x * width, _rect.y * height, _rect.width * width, _rect.height * height);
}

int Camera::pixelWidth() const
{
    // The fraction is cut off, not rounded: half of a 101 pixel wide target is 50.5 and gives 50.
    return static_cast<int>(pixelRect().width);
}

int Camera::pixelHeight() const
{
    return static_cast<int>(pixelRect().height);
}

float Camera::aspect() const
{
    // Zero, the default and what ResetAspect stores, means derive it from the pixels. A rectangle
    // without height gives 1 rather than a division by zero.
    if (_aspect > 0.0f)
        return _aspect;
    const Rect pixels = pixelRect();
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

Matrix4x4 Camera::cameraToWorldMatrix() const
{
    // Scale never distorts the view.
    return Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one());
}

Matrix4x4 Camera::worldToCameraMatrix() const
{
    return cameraToWorldMatrix().inverse();
}

Matrix4x4 Camera::projectionMatrix() const
{
    if (_orthographic) {
        const float halfHeight = _orthographicSize;
        // With size 5 and aspect 2 the view spans -10..10 across and -5..5 up.
        const float halfWidth = halfHeight * aspect();
        return Matrix4x4::Ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, _near, _far);
    }
    return Matrix4x4::Perspective(_fieldOfView, aspect(), _near, _far);
}

Frustum::Planes Camera::CalculateFrustumPlanes() const
{
    return Frustum::CalculatePlanes(projectionMatrix() * worldToCameraMatrix());
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const
{
    const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
    const Vector4 clip = projectionMatrix() * Vector4(view.x, view.y, view.z, 1.0f);
    // Points on the camera plane have no projection; keep them finite.
    const float w = Mathf::Abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    // Clip coordinates -1..1 become 0..1, so the view centre is 0.5. The z is the view-space
    // distance, not clip depth, because ViewportToWorldPoint needs it to undo the projection.
    return Vector3((clip.x / w) * 0.5f + 0.5f, (clip.y / w) * 0.5f + 0.5f, view.z);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const
{
    const float ndcX = viewport.x * 2.0f - 1.0f;
    const float ndcY = viewport.y * 2.0f - 1.0f;
    Vector3 view;
    if (_orthographic) {
        view = Vector3(ndcX * _orthographicSize * aspect(), ndcY * _orthographicSize, viewport.z);
    } else {
        // Half the view height at distance 1; multiplying by z scales it to the wanted distance.
        // At 60 degrees this is about 0.577, so viewport y = 1 at z = 10 lies about 5.77 above the
        // axis.
        const float halfHeight = Mathf::Tan(_fieldOfView * Mathf::Deg2Rad * 0.5f);
        view = Vector3(ndcX * halfHeight * aspect() * viewport.z, ndcY * halfHeight * viewport.z, viewport.z);
    }
    return cameraToWorldMatrix().MultiplyPoint3x4(view);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const
{
    const Rect pixels = pixelRect();
    return Vector3(pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const
{
    const Rect pixels = pixelRect();
    // An empty rectangle divides by 1, which keeps the result finite.
    const float width = pixels.width != 0.0f ? pixels.width : 1.0f;
    const float height = pixels.height != 0.0f ? pixels.height : 1.0f;
    return Vector3((screen.x - pixels.x) / width, (screen.y - pixels.y) / height, screen.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const
{
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const
{
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

// Orthographic rays all run along the camera's forward. Perspective rays run from the camera
// position through the point on the near plane, so each viewport point gets its own direction.
Ray Camera::ViewportPointToRay(const Vector3& viewport) const
{
    const Vector3 onNear = ViewportToWorldPoint(Vector3(viewport.x, viewport.y, _near));
    if (_orthographic)
        return Ray(onNear, transform()->forward());
    return Ray(onNear, onNear - transform()->position());
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const
{
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

bool Camera::Render()
{
    World* w = world();
    RenderSystem* system = w != nullptr ? w->GetSystem<RenderSystem>() : nullptr;
    if (system == nullptr) {
        Log::Error("Camera.Render: no render system in this world", name());
        return false;
    }
    system->RenderCamera(*this);
    return true;
}

} // namespace Engine
