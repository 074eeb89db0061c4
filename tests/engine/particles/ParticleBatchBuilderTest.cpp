/*
 * Checks how the particles of a system become batches of instances ready to draw. Each test places
 * particles by hand, sets the render mode, meshes, alignment or material, and has
 * ParticleBatchBuilder fill a new list of batches. The particles go in relative to the system's
 * object and come out in world space, grouped by mesh. Nothing is simulated, so the results depend
 * only on the particles, the object's transform, the renderer settings and the camera position.
 */
#include "engine/core/Transform.h"
#include "engine/particles/ParticleBatchBuilder.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/PrimitiveMeshes.h"
#include "tests/support/FrameDriver.h"

#include <vector>

namespace Engine {
namespace {

class ParticleBatches : public Testing::FrameDriver {
protected:
    // The emission rate is 0, so the system holds just the particles a test hands it.
    ParticleSystem* MakeSystem(ParticleRenderMode mode)
    {
        auto* ps = Create("particles")->AddComponent<ParticleSystem>();
        ps->emission.rateOverTime = 0.0f;
        ps->renderer.renderMode = mode;
        ps->renderer.sharedMaterial = std::make_shared<Material>("Particles");
        return ps;
    }

    static Particle Make(Vector3 position, int meshIndex = 0)
    {
        Particle p;
        p.position = position;
        p.meshIndex = meshIndex;
        return p;
    }

    // The camera position matters for the order of instances in blended batches; tests that don't
    // look at that order leave it at the origin.
    std::vector<ParticleBatch> Build(const ParticleSystem& ps, Vector3 camera = Vector3::zero())
    {
        std::vector<ParticleBatch> out;
        ParticleBatchBuilder::Build(ps, camera, out);
        return out;
    }
};

TEST_F(ParticleBatches, InstancesAreInWorldSpaceWithTheParticlesSizeRotationAndTint)
{
    ParticleSystem* ps = MakeSystem(ParticleRenderMode::Billboard);
    ps->transform()->SetPosition({0, 2, 0});
    Particle p = Make({1, 0, 0});
    p.startSize = 0.25f;
    p.startColor = Color(0.5f, 0.25f, 1, 0.75f);
    p.rotation3D = Vector3(30, -70, 200);
    ps->SetParticles(std::vector<Particle>{p});

    const std::vector<ParticleBatch> batches = Build(*ps);
    ASSERT_EQ(batches.size(), 1u);
    const ParticleBatch& batch = batches[0];
    EXPECT_EQ(batch.MeshData, ParticleBatchBuilder::BillboardQuad());
    EXPECT_TRUE(batch.FacesCamera);
    ASSERT_EQ(batch.Instances.size(), 1u);
    const ParticleInstance& instance = batch.Instances[0];
    EXPECT_EQ(instance.Position, Vector3(1, 2, 0)); // local simulation follows the object
    EXPECT_FLOAT_EQ(instance.Size, 0.25f);
    EXPECT_EQ(instance.Tint, p.startColor);
    EXPECT_TRUE(instance.Rotation == Quaternion::Euler(p.rotation3D));
    // A size of 0.25 reaches 0.125 to each side of the centre, so a point 0.12 away must be
    // inside. Bounds built from the centres alone would fail here.
    EXPECT_TRUE(batch.WorldBounds.Contains(Vector3(1, 2, 0) + Vector3(0.12f, 0.12f, 0)));
}

TEST_F(ParticleBatches, OneBatchPerMeshInUseWithTheIndexWrappedIntoTheList)
{
    ParticleSystem* ps = MakeSystem(ParticleRenderMode::Mesh);
    auto cube = PrimitiveMeshes::Cube();
    auto quad = PrimitiveMeshes::Quad();
    auto unused = PrimitiveMeshes::Sphere();
    ps->renderer.meshes = {cube, quad, unused};
    // With three meshes, index 4 wraps to 1 and 3 to 0. For -2 the C++ remainder is still -2, so 3
    // has to be added to land on 1.
    ps->SetParticles(std::vector<Particle>{Make({0, 0, 0}, 0), Make({1, 0, 0}, 4), Make({2, 0, 0}, 3), Make({3, 0, 0}, -2)});
    const std::vector<ParticleBatch> batches = Build(*ps);
    ASSERT_EQ(batches.size(), 2u); // the sphere has no particle: no batch
    EXPECT_EQ(batches[0].MeshData, cube);
    EXPECT_EQ(batches[0].Instances.size(), 2u); // 0 and 3
    EXPECT_EQ(batches[1].MeshData, quad);
    ASSERT_EQ(batches[1].Instances.size(), 2u); // 4 and -2
    // Within a batch the particles keep their order: the one with index 4 comes first, then the
    // one with -2 at x = 3.
    EXPECT_EQ(batches[1].Instances[1].Position, Vector3(3, 0, 0));

    ps->renderer.meshes.clear();
    EXPECT_TRUE(Build(*ps).empty()); // mesh mode without meshes draws nothing
}

TEST_F(ParticleBatches, AlignmentPicksTheFrameInstancesTurnIn)
{
    ParticleSystem* ps = MakeSystem(ParticleRenderMode::Mesh);
    ps->renderer.meshes = {PrimitiveMeshes::Cube()};
    // A quarter turn about y carries local (0, 0, 1) to world (1, 0, 0), the position expected
    // below for each alignment. Alignment therefore changes how instances are turned, not where
    // they are.
    ps->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    ps->SetParticles(std::vector<Particle>{Make({0, 0, 1})});
    struct Case {
        ParticleAlignment alignment;
        bool facesCamera;
        Matrix4x4 basis;
    } cases[] = {
        {ParticleAlignment::View, true, Matrix4x4::identity()},
        {ParticleAlignment::World, false, Matrix4x4::identity()},
        {ParticleAlignment::Local, false, Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0))},
    };
    for (const Case& c : cases) {
        ps->renderer.alignment = c.alignment;
        const std::vector<ParticleBatch> batches = Build(*ps);
        ASSERT_EQ(batches.size(), 1u);
        EXPECT_EQ(batches[0].FacesCamera, c.facesCamera);
        // Comparing where forward ends up is enough to tell the turned basis from the identity.
        EXPECT_EQ(batches[0].Basis.MultiplyVector(Vector3::forward()), c.basis.MultiplyVector(Vector3::forward()));
        EXPECT_EQ(batches[0].Instances[0].Position, Vector3(1, 0, 0)); // turned with the object either way
    }
}

TEST_F(ParticleBatches, BlendedMaterialsGetTheirInstancesFarToNear)
{
    ParticleSystem* ps = MakeSystem(ParticleRenderMode::Billboard);
    ps->SetParticles(std::vector<Particle>{Make({0, 0, 1}), Make({0, 0, 5}), Make({0, 0, 3})});
    EXPECT_EQ(Build(*ps)[0].Instances[0].Position.z, 1.0f); // opaque: kept in order

    auto glass = std::make_shared<Material>("Particles");
    glass->SetTransparent(true);
    ps->renderer.sharedMaterial = glass;
    // From z = -1 the particles at 1, 5 and 3 are 2, 6 and 4 away, so far to near is 5, 3, 1.
    // Blending needs the far ones drawn first.
    const std::vector<ParticleBatch> batches = Build(*ps, Vector3(0, 0, -1));
    ASSERT_EQ(batches[0].Instances.size(), 3u);
    EXPECT_EQ(batches[0].Instances[0].Position.z, 5.0f);
    EXPECT_EQ(batches[0].Instances[1].Position.z, 3.0f);
    EXPECT_EQ(batches[0].Instances[2].Position.z, 1.0f);
}

} // namespace
} // namespace Engine
