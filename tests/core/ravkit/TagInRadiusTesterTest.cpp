/*
 * Checks components that react to a tagged collider nearby, either by polling a radius at
 * intervals or by trigger contact. The polling base class looks for colliders, then hands a yes or
 * no to a virtual method; the tests record those answers or watch a particle system react to them.
 * Colliders are moved between steps, and a polled result changes only after the pause has run out,
 * while a trigger responds in the next frame.
 */
#include "core/ravkit/misc/ATagInRadiusTester.h"
#include "core/ravkit/misc/ActiveOnlyInTriggerWithTag.h"
#include "core/ravkit/misc/PlayParticlesInTriggerWithTag.h"

#include "tests/support/FrameDriver.h"

#include <vector>

using Engine::GameObject;
using Ravkit::Modules::Misc::ATagInRadiusTester;

namespace {

// Keeps one entry per test that ran, so the size of the list shows the timing and its last entry
// the latest answer.
class RecordingTester : public ATagInRadiusTester<RecordingTester> {
public:
    std::vector<bool> Results;

protected:
    void OnTestResult(bool tagFound) override { Results.push_back(tagFound); }
};

class TagInRadiusTesterTest : public Engine::Testing::FrameDriver {
protected:
    GameObject* MakeCollider(const std::string& tag, Engine::Vector3 position)
    {
        GameObject* go = Create("collider");
        go->SetTag(tag);
        go->transform()->SetPosition(position);
        go->AddComponent<Engine::CircleCollider2D>()->radius = 0.1f;
        return go;
    }
};

TEST_F(TagInRadiusTesterTest, TestsInFirstFrameThenEveryFifthOfASecond)
{
    auto* tester = Create("tester")->AddComponent<RecordingTester>();
    tester->SetTag("Player");
    Step(1);
    // A test that finds nothing still reports, with false.
    EXPECT_EQ(tester->Results, std::vector<bool>{false});
    Step(11); // 12 frames at 1/60 s: still inside the 0.2 s pause
    EXPECT_EQ(tester->Results.size(), 1u);
    // The second test is due once 0.2 s have passed since the first: 11 frames later is 0.183 s,
    // 13 frames later is 0.217 s.
    Step(2);
    EXPECT_EQ(tester->Results.size(), 2u);
}

TEST_F(TagInRadiusTesterTest, FindsOnlyTaggedCollidersWithinRadius)
{
    auto* tester = Create("tester")->AddComponent<RecordingTester>();
    tester->SetTag("Player");
    tester->SetTestRadius(1.0f);
    // One collider is near with the wrong tag and the other has the right tag but is 3 away, so
    // neither condition is enough alone.
    MakeCollider("Untagged", {0.5f, 0, 0});
    GameObject* far = MakeCollider("Player", {3, 0, 0});
    Step(1);
    EXPECT_EQ(tester->Results.back(), false);

    far->transform()->SetPosition({0.8f, 0, 5}); // z is ignored
    // Longer than the 0.2 s pause, so a fresh test has seen the new position.
    StepSeconds(0.25);
    EXPECT_EQ(tester->Results.back(), true);
}

TEST_F(TagInRadiusTesterTest, MoreCollidersThanTheBufferAreNotSeen)
{
    auto* tester = Create("tester")->AddComponent<RecordingTester>();
    tester->SetTag("Player");
    // These 24 fill the result buffer before the player, created last, gets a place. In a crowded
    // area a tagged collider can therefore be missed.
    for (int i = 0; i < 24; ++i)
        MakeCollider("Untagged", {0, 0, 0});
    MakeCollider("Player", {0, 0, 0});
    Step(1);
    EXPECT_EQ(tester->Results, std::vector<bool>{false});
}

} // namespace

namespace {

TEST_F(TagInRadiusTesterTest, ObjectActiveOnlyWhileTaggedColliderInTrigger)
{
    GameObject* lamp = Create("lamp");
    // Stays inactive until the tag and the target object are set, as enabling it acts on that
    // object at once.
    GameObject* zone = Create("zone", nullptr, false);
    zone->AddComponent<Engine::BoxCollider2D>()->SetTrigger(true);
    auto* shower = zone->AddComponent<Ravkit::Modules::Misc::ActiveOnlyInTriggerWithTag>();
    shower->SetTag("Player");
    shower->SetObjectToManipulate(lamp->transform());
    zone->SetActive(true);
    // No frame has run yet: enabling the zone hides the lamp straight away.
    EXPECT_FALSE(lamp->activeSelf());

    MakeCollider("Untagged", {0, 0, 0});
    Step();
    EXPECT_FALSE(lamp->activeSelf());

    GameObject* player = MakeCollider("Player", {3, 0, 0});
    Step();
    EXPECT_FALSE(lamp->activeSelf());
    // Moving in and out takes one step each, with no polling pause to wait for.
    player->transform()->SetPosition({0.2f, 0, 0});
    Step();
    EXPECT_TRUE(lamp->activeSelf());
    player->transform()->SetPosition({3, 0, 0});
    Step();
    EXPECT_FALSE(lamp->activeSelf());
}

} // namespace

namespace {

TEST_F(TagInRadiusTesterTest, ParticlesPlayOnlyWhileTaggedColliderIsNear)
{
    GameObject* fountain = Create("fountain", nullptr, false);
    auto* particles = fountain->AddComponent<Engine::ParticleSystem>();
    // Started beforehand so that the check after activation can show it being stopped.
    particles->Play();
    auto* trigger = fountain->AddComponent<Ravkit::Modules::Misc::PlayParticlesInTriggerWithTag>();
    trigger->SetTag("Player");
    trigger->SetParticleSystem(particles);
    fountain->SetActive(true);
    EXPECT_FALSE(particles->isEmitting()); // stopped when enabled

    GameObject* player = MakeCollider("Player", {0.5f, 0, 0});
    // The first test runs in the first frame, so one step is enough here; leaving must wait for
    // the next test, hence the 0.25 s below.
    Step();
    EXPECT_TRUE(particles->isEmitting());
    player->transform()->SetPosition({5, 0, 0});
    StepSeconds(0.25);
    EXPECT_FALSE(particles->isEmitting());
}

} // namespace
