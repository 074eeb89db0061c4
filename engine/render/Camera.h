#pragma once
// A view into the world from its transform's pose: perspective (vertical field of view) or
// orthographic, drawn each frame by the render system in `depth` order into its target
// texture or the screen. Screen points are in pixels from the bottom-left of the target,
// viewport points in 0..1; the z of both is the distance in front of the camera.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Ray.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"
#include "engine/render/Frustum.h"
#include "engine/render/RenderTexture.h"

#include <memory>
#include <vector>

namespace Engine {

enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera : public Component {
public:
    static constexpr const char* MainCameraTag = "MainCamera";

    // The first enabled camera tagged "MainCamera" in the current world; nullptr if none.
    static Camera* main();
    // Enabled cameras on active objects, in `depth` order.
    static std::vector<Camera*> allCameras();
    static std::vector<Camera*> allCameras(World& world);

    // -- projection
    float fieldOfView() const { return _fieldOfView; } // vertical, degrees
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float nearClipPlane() const { return _near; }
    void SetNearClipPlane(float distance) { _near = distance; }
    float farClipPlane() const { return _far; }
    void SetFarClipPlane(float distance) { _far = distance; }
    bool orthographic() const { return _orthographic; }
    void SetOrthographic(bool value) { _orthographic = value; }
    float orthographicSize() const { return _orthographicSize; } // half the view height
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    // Width / height of the pixel rectangle unless set.
    float aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    void ResetAspect() { _aspect = 0.0f; }

    // -- what and where it draws
    int cullingMask() const { return _cullingMask; } // bit per layer
    void SetCullingMask(int mask) { _cullingMask = mask; }
    CameraClearFlags clearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
    const Color& backgroundColor() const { return _background; }
    void SetBackgroundColor(const Color& color) { _background = color; }
    float depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    const std::shared_ptr<RenderTexture>& targetTexture() const { return _target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { _target = std::move(target); }
    // Normalised viewport inside the target.
    const Rect& rect() const { return _rect; }
    void SetRect(const Rect& rect) { _rect = rect; }
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    // -- matrices
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    Matrix4x4 projectionMatrix() const;
    Frustum::Planes CalculateFrustumPlanes() const;

    // -- conversions
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // Rays start on the near plane.
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

    // Draws now (even while disabled) with the world's render system; false without one.
    bool Render();

private:
    // Size of the target: its texture, else the screen.
    void TargetSize(int& width, int& height) const;

    float _fieldOfView = 60.0f;
    float _near = 0.3f;
    float _far = 1000.0f;
    bool _orthographic = false;
    float _orthographicSize = 5.0f;
    float _aspect = 0.0f;
    int _cullingMask = -1;
    CameraClearFlags _clearFlags = CameraClearFlags::SolidColor;
    Color _background{0.19f, 0.3f, 0.47f, 1.0f};
    float _depth = 0.0f;
    std::shared_ptr<RenderTexture> _target;
    Rect _rect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace Engine
