/*
 * Checks keyframe sampling on a clip by itself, then playback through the Animation component as
 * frames advance. Both use a two-key clip whose motion is linear, so the expected position follows
 * directly from the time.
 */
#include "engine/animation/Animation.h"
#include "engine/core/Transform.h"
#include "tests/support/FrameDriver.h"

using namespace Engine;
using Engine::Testing::FrameDriver;

namespace {

class AnimationTest : public FrameDriver {
protected:
    static AnimationClip Slide(const std::string& name, float length)
    {
        // Moves x from 0 to 2 while turning 90 degrees about y; at half the length x is 1.
        return AnimationClip(name, {{0.0f, Vector3(0.0f, 0.0f, 0.0f), Quaternion::identity()},
                                    {length, Vector3(2.0f, 0.0f, 0.0f), Quaternion::Euler(0.0f, 90.0f, 0.0f)}});
    }
};

TEST_F(AnimationTest, ClipSamplesBetweenKeysAndHoldsOutsideThem)
{
    Transform* t = Create("Target")->transform();
    const AnimationClip clip = Slide("slide", 2.0f);
    struct Case {
        float time;
        float x;
    };
    // With length 2, x equals the time inside the clip. Times -1 and 5 lie outside and hold the
    // first and last key, giving 0 and 2.
    for (const Case& c : {Case{-1.0f, 0.0f}, Case{0.5f, 0.5f}, Case{1.0f, 1.0f}, Case{5.0f, 2.0f}}) {
        clip.SampleAnimation(*t, c.time);
        EXPECT_FLOAT_EQ(t->localPosition().x, c.x) << c.time;
    }
    // The last sample was at time 5, so the rotation holds its end key too.
    EXPECT_EQ(t->localRotation(), Quaternion::Euler(0.0f, 90.0f, 0.0f));
}

TEST_F(AnimationTest, PlaysOneClipToItsEndOnGameTime)
{
    GameObject* go = Create("Camera");
    auto* animation = go->AddComponent<Animation>();
    animation->AddClip(Slide("a", 1.0f));
    animation->AddClip(Slide("b", 0.5f));
    EXPECT_FALSE(animation->Play("missing"));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "The animation has no clip named missing"));

    ASSERT_TRUE(animation->Play("a"));
    EXPECT_TRUE(animation->isPlaying());
    StepSeconds(0.5);
    // Playback moves in whole frames and may miss 0.5 s slightly, hence the tolerance; the end
    // position below must be exact.
    EXPECT_NEAR(go->transform()->localPosition().x, 1.0f, 0.05f);
    EXPECT_TRUE(RunUntil([&] { return !animation->isPlaying(); }, 60));
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 2.0f);

    animation->Play("b");
    animation->Stop();
    EXPECT_FALSE(animation->isPlaying());
}

TEST_F(AnimationTest, DeactivatingTheObjectStopsTheClip)
{
    GameObject* go = Create("Camera");
    auto* animation = go->AddComponent<Animation>();
    animation->AddClip(Slide("a", 1.0f));
    animation->Play("a");
    // Deactivation alone has to end playback; Stop isn't called.
    go->SetActive(false);
    EXPECT_FALSE(animation->isPlaying());
}

} // namespace
