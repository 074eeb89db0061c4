#pragma once
// Turns a particle system's live particles into instanced draws: one batch per mesh in mesh
// mode (particle i drawn with meshes[meshIndex % count]), one batch of unit quads for
// billboards. Instances are in world space; blended materials get theirs far to near.
#include "engine/core/Vector3.h"
#include "engine/render/ParticleBatch.h"

#include <memory>
#include <vector>

namespace Engine {

class ParticleSystem;

class ParticleBatchBuilder {
public:
    // Appends the system's batches to out; none when its renderer is disabled, it has no
    // material, no particles, or (mesh mode) no mesh.
    static void Build(const ParticleSystem& system, Vector3 cameraPosition, std::vector<ParticleBatch>& out);

    // The 1 x 1 quad billboards are drawn with, facing -Z (towards a camera looking +Z).
    static const std::shared_ptr<const Mesh>& BillboardQuad();
};

} // namespace Engine
