/*
 * Groups a system's particles by mesh in two passes: the first counts them, the second fills
 * instance arrays sized by those counts and gathers the box that becomes each batch's bounds. New
 * batches go behind whatever the caller's list already holds, and sorting touches only the new
 * ones. The mesh choice has to give the same answer in both passes, because the fill writes
 * through raw pointers that rely on the counts.
 */
#include "engine/particles/ParticleBatchBuilder.h"

#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/PrimitiveMeshes.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Radius of a ball around the mesh's origin holding the whole mesh at size 1.
float MeshReach(const Mesh& mesh)
{
    // Takes the larger absolute value per axis, so an off-centre mesh is covered too: x from -1 to
    // 3 counts as 3. Being a radius, the result holds under any rotation.
    const Bounds& b = mesh.bounds();
    const Vector3 far = Vector3::Max(Vector3(std::fabs(b.min().x), std::fabs(b.min().y), std::fabs(b.min().z)),
                                     Vector3(std::fabs(b.max().x), std::fabs(b.max().y), std::fabs(b.max().z)));
    return far.magnitude();
}

// Quaternion::Euler without its axis normalising; particles with a plain 2D rotation (about z)
// need one sine and cosine.
Quaternion EulerRotation(Vector3 degrees)
{
    // Unit quaternions hold the sine and cosine of half the angle: 90 degrees gives z = w = 0.707.
    const float halfZ = degrees.z * Mathf::Deg2Rad * 0.5f;
    const Quaternion z(0.0f, 0.0f, std::sin(halfZ), std::cos(halfZ));
    if (degrees.x == 0.0f && degrees.y == 0.0f)
        return z;
    const float halfX = degrees.x * Mathf::Deg2Rad * 0.5f;
    const float halfY = degrees.y * Mathf::Deg2Rad * 0.5f;
    const Quaternion x(std::sin(halfX), 0.0f, 0.0f, std::cos(halfX));
    const Quaternion y(0.0f, std::sin(halfY), 0.0f, std::cos(halfY));
    // Applied right to left: z turns first, then x, then y.
    return y * x * z;
}

void SortFarToNear(std::vector<ParticleInstance>& instances, Vector3 cameraPosition)
{
    // Squared distances sort the same as real ones without the root. The comparison must stay
    // strict, as std::sort requires; instances at equal distance may end up in either order.
    std::sort(instances.begin(), instances.end(), [&](const ParticleInstance& a, const ParticleInstance& b) {
        return (a.Position - cameraPosition).sqrMagnitude() > (b.Position - cameraPosition).sqrMagnitude();
    });
}

} // namespace

const std::shared_ptr<const Mesh>& ParticleBatchBuilder::BillboardQuad()
{
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid and billboard batches share one mesh.
    static const std::shared_ptr<const Mesh> quad = [] {
        std::shared_ptr<Mesh> mesh = PrimitiveMeshes::Quad(1.0f, 1.0f);
        mesh->SetName("Particle billboard");
        return std::shared_ptr<const Mesh>(std::move(mesh));
    }();
    return quad;
}

void ParticleBatchBuilder::Build(const ParticleSystem& system, Vector3 cameraPosition, std::vector<ParticleBatch>& out)
{
    const ParticleRendererSettings& settings = system.renderer;
    const std::span<const Particle> particles = system.particles();
    if (!settings.enabled || settings.sharedMaterial == nullptr || particles.empty())
        return;

    std::vector<std::shared_ptr<const Mesh>> meshes;
    if (settings.renderMode == ParticleRenderMode::Billboard) {
        meshes.push_back(BillboardQuad());
    } else {
        // Null entries are dropped, so indices refer to the remaining meshes: with {A, null, B} an
        // index of 1 draws B.
        for (const std::shared_ptr<Mesh>& mesh : settings.meshes)
            if (mesh != nullptr)
                meshes.push_back(mesh);
    }
    if (meshes.empty())
        return;

    // Instances per mesh first, so each batch allocates once.
    const auto meshOf = [&](const Particle& p) {
        const int count = static_cast<int>(meshes.size());
        // The remainder of a negative number is negative in C++, hence the second step: -1 with 3
        // meshes gives -1, then 2.
        return count == 1 ? 0 : ((p.meshIndex % count) + count) % count;
    };
    std::vector<std::size_t> counts(meshes.size(), 0);
    for (const Particle& p : particles)
        ++counts[static_cast<std::size_t>(meshOf(p))];

    const std::size_t first = out.size();
    std::vector<int> batchOfMesh(meshes.size(), -1);
    for (std::size_t m = 0; m < meshes.size(); ++m) {
        if (counts[m] == 0)
            continue;
        // An index, not a pointer: emplace_back may reallocate the list and move earlier batches.
        // Meshes without particles keep -1 and get no batch.
        batchOfMesh[m] = static_cast<int>(out.size());
        ParticleBatch& batch = out.emplace_back();
        batch.MeshData = meshes[m];
        batch.MaterialData = settings.sharedMaterial;
        batch.FacesCamera = settings.alignment == ParticleAlignment::View;
        // Rotation only; the instance positions already carry the object's place and scale.
        if (settings.alignment == ParticleAlignment::Local)
            batch.Basis = Matrix4x4::Rotate(system.transform()->rotation());
        batch.Instances.resize(counts[m]);
    }

    // Written through plain cursors: the batch list may not move while they are in use.
    std::vector<ParticleInstance*> cursor(meshes.size(), nullptr);
    for (std::size_t m = 0; m < meshes.size(); ++m)
        if (batchOfMesh[m] >= 0)
            cursor[m] = out[static_cast<std::size_t>(batchOfMesh[m])].Instances.data();

    const Matrix4x4 toWorld = system.simulationToWorld();
    std::vector<float> largest(meshes.size(), 0.0f);
    // An inside-out box, so a mesh's first particle sets both corners.
    std::vector<Vector3> lo(meshes.size(), Vector3(INFINITY, INFINITY, INFINITY));
    std::vector<Vector3> hi(meshes.size(), Vector3(-INFINITY, -INFINITY, -INFINITY));
    for (const Particle& p : particles) {
        const std::size_t m = static_cast<std::size_t>(meshOf(p));
        ParticleInstance& instance = *cursor[m]++;
        instance.Position = toWorld.MultiplyPoint3x4(p.position);
        instance.Size = p.startSize;
        instance.Rotation = EulerRotation(p.rotation3D);
        instance.Tint = p.startColor;
        largest[m] = std::max(largest[m], std::fabs(p.startSize));
        lo[m] = Vector3::Min(lo[m], instance.Position);
        hi[m] = Vector3::Max(hi[m], instance.Position);
    }

    for (std::size_t m = 0; m < meshes.size(); ++m) {
        if (batchOfMesh[m] < 0)
            continue;
        ParticleBatch& batch = out[static_cast<std::size_t>(batchOfMesh[m])];
        // The box of centres grows by the largest instance's radius, whatever its rotation: size 2
        // on the unit quad gives 2 * 0.707 = 1.41 on each side.
        const float reach = largest[m] * MeshReach(*batch.MeshData);
        batch.WorldBounds.SetMinMax(lo[m] - Vector3(reach, reach, reach), hi[m] + Vector3(reach, reach, reach));
    }
    // Starts at first so batches appended earlier keep their order. Depth order holds within a
    // batch, not between batches.
    if (settings.sharedMaterial->transparent())
        for (std::size_t b = first; b < out.size(); ++b)
            SortFarToNear(out[b].Instances, cameraPosition);
}

} // namespace Engine
