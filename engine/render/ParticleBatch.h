#pragma once
// One instanced draw of particles: a mesh and a material drawn once per instance, each
// instance placed, sized, turned and tinted on its own. Built on the CPU each frame from the
// particle systems a camera sees (ParticleBatchBuilder) and handed to the backend with the view.
#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace Engine {

// Uploaded as it is: 12 floats per instance, read by the "Particles" shader's instance
// attributes (position and size, rotation, tint).
struct ParticleInstance {
    Vector3 Position; // world space
    float Size = 1.0f;
    Quaternion Rotation;
    Color Tint = Color::white();
};
static_assert(std::is_standard_layout_v<ParticleInstance> && sizeof(ParticleInstance) == 12 * sizeof(float));

struct ParticleBatch {
    std::shared_ptr<const Mesh> MeshData;
    std::shared_ptr<const Material> MaterialData;
    // Camera-facing: the instance's rotation happens in the camera's frame. Otherwise in the
    // frame of Basis (identity for world-aligned particles, the object's rotation for local).
    bool FacesCamera = false;
    Matrix4x4 Basis = Matrix4x4::identity();
    std::vector<ParticleInstance> Instances;
    // Around every instance, for culling and for ordering blended batches.
    Bounds WorldBounds;
};

} // namespace Engine
