/*
 * Runs particle systems through their life: emitting, moving, ageing, dying, stopping and
 * restarting. Tests add particles with Emit or SetParticles, or let the emission rate do it, then
 * advance time with Simulate or with whole frames and read the particles back. The fixture
 * switches the rate to 0, so a test that wants steady emission has to set it. Times and speeds are
 * chosen so that the expected positions and counts can be worked out by hand.
 */
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/support/FrameDriver.h"

#include <vector>

namespace Engine {
namespace {

class Particles : public Testing::FrameDriver {
protected:
    // The capacity is an upper limit on live particles, so a test that emits more than the default
    // 200 must raise it.
    ParticleSystem* MakeSystem(int capacity = 200)
    {
        GameObject* go = Create("particles");
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->main.maxParticles = capacity;
        ps->emission.rateOverTime = 0.0f;
        return ps;
    }
};

TEST_F(Particles, LifetimeRunsOutAndVelocityMovesParticles)
{
    ParticleSystem* ps = MakeSystem();
    ps->Play();
    ps->Emit(ParticleEmitParams().Position({1, 2, 3}).Velocity({0, 0, 6}).StartLifetime(0.5f).StartSize(0.3f), 1);
    ps->Emit(ParticleEmitParams().Position({0, 0, 0}).StartLifetime(200.0f).Velocity({0, 0, 0}), 1);
    ASSERT_EQ(ps->particleCount(), 2);
    // A quarter second at speed 6 moves the first particle 1.5 along z, from 3 to 4.5, and leaves
    // 0.25 of its 0.5 seconds.
    ps->Simulate(0.25f);
    std::vector<Particle> buffer(8);
    ASSERT_EQ(ps->GetParticles(buffer), 2);
    EXPECT_EQ(buffer[0].position, Vector3(1, 2, 4.5f));
    EXPECT_NEAR(buffer[0].remainingLifetime, 0.25f, 1e-6f);
    EXPECT_FLOAT_EQ(buffer[0].startSize, 0.3f);
    // This uses up the rest of the first particle's life. The second one then moves from index 1
    // to index 0, with 200 - 0.5 = 199.5 seconds left.
    ps->Simulate(0.25f);
    ASSERT_EQ(ps->particleCount(), 1);
    ps->GetParticles(buffer);
    EXPECT_NEAR(buffer[0].remainingLifetime, 199.5f, 1e-4f); // the survivor keeps its place first
}

TEST_F(Particles, UpdateSimulatesWithTheFrameTime)
{
    ParticleSystem* ps = MakeSystem();
    ps->Play();
    ps->Emit(ParticleEmitParams().Velocity({1, 0, 0}).StartLifetime(0.2f), 1);
    Step(6); // 0.1 s
    std::vector<Particle> buffer(1);
    ASSERT_EQ(ps->GetParticles(buffer), 1);
    EXPECT_NEAR(buffer[0].position.x, 0.1f, 1e-4f);
    // Thirteen frames of 1/60 s make about 0.217 s. Twelve would land right on the lifetime of
    // 0.2, where rounding could decide the outcome.
    Step(7);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(Particles, CapacityBoundsEmitAndSetParticles)
{
    ParticleSystem* ps = MakeSystem(3);
    // Emit works without a call to Play, and what goes over the capacity is dropped.
    ps->Emit(10);
    EXPECT_EQ(ps->particleCount(), 3);
    std::vector<Particle> many(5);
    for (int i = 0; i < 5; ++i)
        many[i].startSize = static_cast<float>(i);
    ps->SetParticles(many, 5);
    EXPECT_EQ(ps->particleCount(), 3);
    // Replaces the particles instead of adding to them: the count falls from 3 to 2, and the
    // second one has the start size 1.
    ps->SetParticles(many, 2);
    ASSERT_EQ(ps->particleCount(), 2);
    EXPECT_FLOAT_EQ(ps->particles()[1].startSize, 1.0f);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(Particles, EmissionRateDurationAndIsPlaying)
{
    ParticleSystem* ps = MakeSystem(1000);
    ps->main.loop = false;
    ps->main.duration = 1.0f;
    // Equal ends make the lifetime fixed. At 10 particles a second, about 10 * 0.5 = 5 are alive
    // at a time; the tolerance of 1 covers births and deaths that fall on a step's edge.
    ps->main.startLifetime = {0.5f, 0.5f};
    ps->emission.rateOverTime = 10.0f;
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    for (int i = 0; i < 10; ++i)
        ps->Simulate(0.1f);
    EXPECT_NEAR(ps->particleCount(), 5, 1); // half a second's worth alive
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying()); // particles still alive
    // Longer than the 0.5 s lifetime, so the last particles die. With emission over as well, the
    // system no longer counts as playing.
    ps->Simulate(0.6f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());

    // Playing again after the end starts the emission over, although the system doesn't loop.
    ps->Play();
    ps->Simulate(0.3f);
    EXPECT_GT(ps->particleCount(), 0);
    ps->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(Particles, StartValuesAreDrawnFromTheirRanges)
{
    ParticleSystem* ps = MakeSystem();
    ps->main.startSize = {0.1f, 0.2f};
    ps->main.startRotation = {0.0f, 360.0f};
    // With a speed of 0 the velocity must be exactly zero, whatever direction the emitter picks.
    ps->main.startSpeed = {0.0f, 0.0f};
    ps->Emit(100);
    // Both start outside the range 0.1 to 0.2, so the first particle replaces them.
    float lo = 1, hi = 0;
    for (const Particle& p : ps->particles()) {
        EXPECT_GE(p.startSize, 0.1f);
        EXPECT_LE(p.startSize, 0.2f);
        EXPECT_GE(p.rotation3D.z, 0.0f);
        EXPECT_LE(p.rotation3D.z, 360.0f);
        EXPECT_EQ(p.velocity, Vector3::zero());
        lo = std::min(lo, p.startSize);
        hi = std::max(hi, p.startSize);
    }
    // The smallest and largest of 100 draws must fall in the outer fifths of the range. This
    // catches a start size that is constant or drawn from a part of the range.
    EXPECT_LT(lo, 0.12f);
    EXPECT_GT(hi, 0.18f);
}

TEST_F(Particles, LocalSpaceFollowsTheObjectWorldSpaceDoesNot)
{
    ParticleSystem* local = MakeSystem();
    ParticleSystem* world = MakeSystem();
    world->main.simulationSpace = ParticleSimulationSpace::World;
    local->transform()->SetPosition({5, 0, 0});
    world->transform()->SetPosition({5, 0, 0});
    // No position is given, so the particle starts at the system's origin: zero in local space,
    // but (5, 0, 0) in world space.
    local->Emit(ParticleEmitParams().Velocity({0, 0, 0}), 1);
    world->Emit(ParticleEmitParams().Velocity({0, 0, 0}), 1);
    EXPECT_EQ(local->particles()[0].position, Vector3::zero());
    EXPECT_EQ(world->particles()[0].position, Vector3(5, 0, 0));
    // Only the local system moves. Its stored position stays zero, and simulationToWorld carries
    // the particle along to 7.
    local->transform()->SetPosition({7, 0, 0});
    EXPECT_EQ(local->simulationToWorld().MultiplyPoint3x4(local->particles()[0].position), Vector3(7, 0, 0));
    EXPECT_EQ(world->simulationToWorld().MultiplyPoint3x4(world->particles()[0].position), Vector3(5, 0, 0));
}

TEST_F(Particles, PlayAndStopReachChildren)
{
    ParticleSystem* parent = MakeSystem();
    // Being parented by transform is all that links the two systems.
    GameObject* childObject = Create("child", parent->transform());
    auto* child = childObject->AddComponent<ParticleSystem>();
    child->emission.rateOverTime = 0.0f;
    // Brings both systems to a known stopped state, so that the Play below is what starts the
    // child.
    parent->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(child->isPlaying());
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    // With false the call stays on the parent, and the child must go on playing.
    parent->Stop(false, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(parent->isPlaying());
    EXPECT_TRUE(child->isPlaying());
}

} // namespace
} // namespace Engine
