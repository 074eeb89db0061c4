#pragma once
// What a backend needs to draw one view: the draw list of sub-meshes and the view itself
// (matrices, target, clear, lights). Cameras and the render system fill these in; tests and
// tools may fill them in by hand.
#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertySet.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleBatch.h"
#include "engine/render/RenderTexture.h"

#include <memory>
#include <vector>

namespace Engine {

struct DrawCall {
    std::shared_ptr<const Mesh> MeshData;
    int SubMesh = 0;
    std::shared_ptr<const Material> MaterialData;
    Matrix4x4 Model = Matrix4x4::identity();
    // Values that override the material's for this draw only (may be empty).
    MaterialPropertySet Overrides;
};

struct DirectionalLight {
    Vector3 Direction{0.0f, -1.0f, 0.0f}; // the way the light travels, world space
    Color ColorTimesIntensity{1.0f, 1.0f, 1.0f, 1.0f};
};

enum class ClearFlags { Nothing, Depth, ColorAndDepth };

struct RenderView {
    Matrix4x4 View = Matrix4x4::identity();       // world to camera (left-handed, looking down +Z)
    Matrix4x4 Projection = Matrix4x4::identity(); // camera to clip space (Matrix4x4::Perspective)
    Vector3 CameraPosition{0.0f, 0.0f, 0.0f};
    // nullptr draws to the screen.
    std::shared_ptr<RenderTexture> Target;
    // Normalised viewport inside the target: x, y, width, height in 0..1 from the bottom left.
    float ViewportX = 0.0f;
    float ViewportY = 0.0f;
    float ViewportWidth = 1.0f;
    float ViewportHeight = 1.0f;
    ClearFlags Clear = ClearFlags::ColorAndDepth;
    Color Background{0.0f, 0.0f, 0.0f, 1.0f};
    std::vector<DirectionalLight> Lights;
    Color Ambient{0.2f, 0.2f, 0.2f, 1.0f};
    // Instanced particle draws, after the meshes with opaque or blended materials alike.
    std::vector<ParticleBatch> Particles;
};

} // namespace Engine
