/*
 * Drives tweens frame by frame through a test world and checks when they start, what values they
 * write and which callbacks they run. Tweens are made through Tweens, then act only as the world
 * is stepped; the fixture's value and target are what they write to. Timing checks rely on a step
 * of 1/60 s, so tolerances on moving values leave room for about one frame.
 */
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/FrameStepHook.h"

#include <string>
#include <vector>

using namespace Engine;
using Engine::Testing::FrameDriver;

namespace {

TEST(Ease, ValuesTable)
{
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // InOutQuad joins two halves: 2 * 0.25 * 0.25 = 0.125 on the way in, and 1 - 2 * 0.25 * 0.25 =
    // 0.875 on the way out.
    for (Case c : {Case{Ease::Linear, 0.5f, 0.5f}, Case{Ease::OutQuad, 0.5f, 0.75f}, Case{Ease::InQuad, 0.5f, 0.25f},
                   Case{Ease::InOutQuad, 0.25f, 0.125f}, Case{Ease::InOutQuad, 0.75f, 0.875f},
                   Case{Ease::InCubic, 0.5f, 0.125f}, Case{Ease::OutSine, 1.0f, 1.0f}, Case{Ease::OutBounce, 1.0f, 1.0f},
                   Case{Ease::InExpo, 0.0f, 0.0f}, Case{Ease::OutElastic, 1.0f, 1.0f}}) {
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4f) << static_cast<int>(c.ease) << " at " << c.t;
    }
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f) << "back overshoots";
}

class TweenTest : public FrameDriver {
protected:
    TweenTest() { target = Create("target")->transform(); }
    Transform* target;
    float value = 0.0f;
    // Both lambdas reach the fixture through this, so the tween must not be stepped after the
    // fixture is gone. The reference returned lets a test chain settings before the first step.
    ValueTween<float>& FloatTo(float end, float duration)
    {
        return Tweens::To<float>([this] { return value; }, [this](const float& v) { value = v; }, end, duration);
    }
};

TEST_F(TweenTest, FirstAdvanceAndOnStartInTheNextFrame)
{
    int started = 0;
    FloatTo(1.0f, 1.0f).SetEase(Ease::Linear).OnStart([&] { ++started; });
    EXPECT_EQ(started, 0);
    EXPECT_EQ(value, 0.0f);
    Step();
    EXPECT_EQ(started, 1);
    // The first step already advances the tween by a whole frame: 1/60 of the way after 1/60 s.
    EXPECT_NEAR(value, 1.0f / 60.0f, 1e-5f);
    StepSeconds(2.0);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, MadeAnywhereInFrameNFirstActsInFrameNPlusOne)
{
    Testing::FrameStepHook hook(world()); // first, so it runs before the tweens in their step
    for (const auto& [point, name] : Testing::FrameStepHook::AllPoints()) {
        // Between frames the counter still shows the frame just finished. At the other points the
        // hook runs inside the coming step, whose number is one higher.
        const long long madeIn = world().time().frameCount + (point == Testing::FrameStepHook::Point::BetweenFrames ? 0 : 1);
        long long started = -1;
        long long moved = -1;
        long long called = -1;
        hook.Arm(point, [&] {
            value = 0.0f;
            FloatTo(1.0f, 1.0f).OnStart([&] { started = Time::frameCount(); }).OnUpdate([&] {
                // Keeps the first frame in which the value has left zero; later updates must not
                // overwrite it.
                if (moved < 0 && value > 0.0f)
                    moved = Time::frameCount();
            });
            // Even a delay of zero waits for the next frame, like a tween.
            Tweens::DelayedCall(0.0f, [&] { called = Time::frameCount(); });
        });
        Step(3);
        EXPECT_EQ(started, madeIn + 1) << "made at " << name;
        EXPECT_EQ(moved, madeIn + 1) << "made at " << name;
        EXPECT_EQ(called, madeIn + 1) << "made at " << name;
        // The callbacks refer to locals of this pass of the loop, so no tween may live on into the
        // next one.
        TweenManager::Of(world()).KillAll();
    }
}

TEST_F(TweenTest, DelayHoldsTheStartValueAndIsCapturedLate)
{
    FloatTo(10.0f, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
    StepSeconds(0.25);
    value = 4.0f; // changed during the delay: the tween starts from here
    StepSeconds(0.25);
    EXPECT_NEAR(value, 4.0f, 1e-4f);
    StepSeconds(0.25);
    // At 0.75 s the tween is halfway from 4 to 10, which is 7. Had it captured 0 when it was made,
    // it would be at 5. One frame moves it by 0.2.
    EXPECT_NEAR(value, 7.0f, 0.25f);
    StepSeconds(0.3);
    EXPECT_EQ(value, 10.0f);
}

TEST_F(TweenTest, KillNeverCompletesKillWithCompleteRunsOnCompleteOnce)
{
    int completed = 0;
    Tweens::Move(target, Vector3(10, 0, 0), 1.0f).OnComplete([&] { ++completed; });
    StepSeconds(0.5);
    EXPECT_EQ(Tweens::Kill(target), 1);
    Vector3 stopped = target->position();
    StepSeconds(1.0);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(target->position(), stopped);

    Tweens::Move(target, Vector3(0, 5, 0), 1.0f).OnComplete([&] { ++completed; });
    Step();
    // Killing with completion jumps to the end value and runs OnComplete at once, within the call;
    // the second stepped afterwards shows that it does not run again.
    Tweens::Kill(target, true);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(target->position(), Vector3(0, 5, 0));
    StepSeconds(1.0);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, KillingATargetKillsSequencesHoldingIt)
{
    int done = 0;
    Sequence& s = Tweens::NewSequence();
    TweenPtr held = s.shared_from_this(); // the manager lets go of a killed tween
    s.Append(FloatTo(1.0f, 0.2f)).Append(Tweens::Scale(target, Vector3(2, 2, 2), 0.2f)).OnComplete([&] { ++done; });
    Step();
    // The kill comes while the first tween is playing, before the one on target has begun. The
    // sequence and the tween it holds count as one.
    EXPECT_EQ(Tweens::Kill(target), 1);
    StepSeconds(1.0);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(held->IsActive());
}

TEST_F(TweenTest, SequenceInsertJoinAndCallbacksTiming)
{
    std::vector<std::string> events;
    float a = 0.0f;
    float b = 0.0f;
    Sequence& s = Tweens::NewSequence();
    // Timeline: a runs from 0 to 0.5 s and b from 0.25 to 0.75 s. Insert does not move the point
    // where Append goes on, so the interval runs from 0.5 to 1.0 s and the callback falls at 1.0
    // s. Counted from the end of b it would fall at 1.25 s, after the last step here.
    s.Append(Tweens::To<float>([&] { return a; }, [&](const float& v) { a = v; }, 1.0f, 0.5f).OnComplete([&] {
        events.push_back("a");
    }));
    s.Insert(0.25f, Tweens::To<float>([&] { return b; }, [&](const float& v) { b = v; }, 1.0f, 0.5f).OnComplete([&] {
        events.push_back("b");
    }));
    s.AppendInterval(0.5f).AppendCallback([&] { events.push_back("cb"); });
    s.OnComplete([&] { events.push_back("seq"); });
    StepSeconds(0.2);
    EXPECT_EQ(b, 0.0f) << "inserted at 0.25 s";
    StepSeconds(0.4); // 0.6 s
    EXPECT_EQ(events, (std::vector<std::string>{"a"}));
    StepSeconds(0.25); // 0.85 s
    EXPECT_EQ(events, (std::vector<std::string>{"a", "b"}));
    StepSeconds(0.2); // past 1.0 s
    EXPECT_EQ(events, (std::vector<std::string>{"a", "b", "cb", "seq"}));
}

TEST_F(TweenTest, PunchReturnsToStart)
{
    target->SetLocalScale(Vector3(1, 1, 1));
    Tweens::PunchScale(target, Vector3(0.2f, 0.2f, 0.2f), 0.5f, 6, 0.5f);
    float maxSeen = 1.0f;
    // 40 frames are about 0.67 s, enough to pass the end of the 0.5 s punch, so the scale must be
    // back exactly.
    for (int i = 0; i < 40; ++i) {
        Step();
        maxSeen = std::max(maxSeen, target->localScale().x);
    }
    EXPECT_GT(maxSeen, 1.05f);
    EXPECT_EQ(target->localScale(), Vector3(1, 1, 1));
}

TEST_F(TweenTest, DestroyedTargetDiesSilently)
{
    int completed = 0;
    Tweens::Move(target, Vector3(1, 0, 0), 0.5f).OnComplete([&] { ++completed; });
    Step();
    Destroy(target->gameObject());
    StepSeconds(1.0);
    EXPECT_EQ(completed, 0);
    // The tween is also dropped from the manager, not merely kept from completing.
    EXPECT_EQ(TweenManager::Of(world()).activeCount(), 0);
}

TEST_F(TweenTest, YoyoLoopsAndUnscaledTime)
{
    FloatTo(1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).SetUpdate(true);
    // With scaled time stopped, a tween on scaled time would never leave zero.
    world().SetTimeScale(0.0f);
    StepSeconds(0.5);
    EXPECT_NEAR(value, 1.0f, 0.05f) << "runs on unscaled time";
    StepSeconds(0.25);
    // 0.75 s is halfway through the second loop, which runs back from 1 to 0.
    EXPECT_NEAR(value, 0.5f, 0.05f);
    StepSeconds(0.3);
    EXPECT_EQ(value, 0.0f) << "a yoyo of two loops ends where it began";
}

} // namespace
