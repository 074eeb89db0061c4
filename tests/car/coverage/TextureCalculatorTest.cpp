// The texture coverage calculator driven frame by frame: settling, the scan and its pause, the
// two pixel counters, and what happens to measurements nobody can take any more.
#include "car/coverage/GpuReadbackTextureAsyncPixelsCalculator.h"
#include "engine/render/RenderSystem.h"
#include "tests/car/coverage/CoverageFixture.h"

#include <gtest/gtest.h>

namespace {

using Cars::Coverage::CalculatePixelsRequest;
using Cars::Coverage::CarPaintableMaskRatioCalculator;
using Cars::Coverage::DefaultTextureAsyncPixelsCalculator;
using Cars::Coverage::GpuReadbackTextureAsyncPixelsCalculator;
using Cars::Coverage::TexturePixelsCalculatorResult;
using Cars::Masks::MaskInfo;
using Cars::Masks::MasksCreationUtils;
using CoverageTesting::CoverageFixture;
using CoverageTesting::ReadbackRenderer;

// Frames of scans that run a freshly set settling timer out, as the calculator counts them.
int SettleFrames(float step = 1.0f / 60.0f)
{
    // The count is found by repeated float subtraction, not by dividing 0.5 by the step. The
    // quotient is 30, but rounding could leave a tiny remainder after 30 subtractions and cost one
    // more frame, and the tests below need the exact frame.
    float timer = CarPaintableMaskRatioCalculator::SettleSeconds;
    int frames = 0;
    while (timer > 0.0f) {
        timer -= step;
        ++frames;
    }
    return frames;
}

template <typename Counter>
class CalculatorFixture : public CoverageFixture<Counter> {
protected:
    // A fully mapped mask, registered and switched on, counting its callbacks.
    std::shared_ptr<MaskInfo> ActiveMask(const std::string& name = "Element", int size = 16)
    {
        Engine::PaintableMesh* element = this->MakeElement(name, 1.0f);
        auto mask = this->MakeMask(*element, size);
        // The mask is registered directly, without the initialising routine, so nothing has been
        // painted on it before the test's own strokes and its modification count starts at zero.
        this->calculator->Register(mask->Texture.get(), [this](Engine::PaintableTexture&, const Cars::Coverage::Ratios& r) {
            ++callbacks;
            last = r;
        });
        this->calculator->SetTextureActive(mask->Texture.get(), true);
        return mask;
    }
    // A small red hit at the mask's centre.
    void Stroke(MaskInfo& mask, float radius = 0.1f)
    {
        // Setting a target texture confines the hit to this mask, whatever its paint group. It is
        // released afterwards so the painter can serve the next mask.
        this->painter->SetTargetTexture(mask.Texture.get());
        this->painter->SetColor(Engine::Color(1, 0, 0, 1));
        this->painter->SetRadius(radius);
        // The hit lands on the object's position, which is the middle of the quad. A radius of 0.1
        // m on a 1 m quad spans about 3 of 16 texels, so the measured share lies strictly between
        // 0 and 1.
        this->painter->HandleHitPoint(false, 1, 1.0f, 1, mask.Target->position(), Engine::Quaternion::identity());
        this->painter->SetTargetTexture(nullptr);
    }
    // Finds the first entry for the mask's texture, so with two registrations of one texture the
    // later one is out of reach here. A missing entry throws, which fails the test instead of
    // handing back a bad reference. The reference must not be used after the mask is unregistered.
    CarPaintableMaskRatioCalculator::Entry& EntryOf(const MaskInfo& mask)
    {
        for (const auto& e : this->calculator->entries())
            if (e->PaintableTexture.get() == mask.Texture.get())
                return *e;
        throw std::runtime_error("no entry");
    }

    int callbacks = 0;
    Cars::Coverage::Ratios last;
};

// The CPU counter runs under the null renderer; the read-back one where read-back is offered.
using CpuCalculator = CalculatorFixture<DefaultTextureAsyncPixelsCalculator>;

class ReadbackCalculator : public CalculatorFixture<GpuReadbackTextureAsyncPixelsCalculator> {
protected:
    ReadbackCalculator()
    {
        auto owned = std::make_unique<ReadbackRenderer>();
        // The raw pointer is taken before ownership moves into the render system. It stays usable
        // for as long as the world keeps that system, and the tests use it to count requests and
        // to order failures.
        renderer = owned.get();
        world().AddSystem(std::make_unique<Engine::RenderSystem>(world(), std::move(owned)));
    }
    ReadbackRenderer* renderer = nullptr;
};

TEST_F(CpuCalculator, AMaskNeverPaintedIsNeverMeasured)
{
    auto mask = ActiveMask();
    ASSERT_EQ(calculator->entries().size(), 1u);
    // Three seconds is six settling times. An entry that is active but has no modification is not
    // started, however long it waits.
    StepSeconds(3.0);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(EntryOf(*mask).calculating());
}

TEST_F(CpuCalculator, OneStrokeIsMeasuredInTheFirstScanAfterHalfASecondAndReportedWhenCounted)
{
    auto mask = ActiveMask();
    Stroke(*mask);
    EXPECT_EQ(EntryOf(*mask).OnModifiedCount, 1);
    EXPECT_FLOAT_EQ(EntryOf(*mask).Timer, 0.5f);
    const int settle = SettleFrames();
    // Stopping one frame short and then taking a single step pins the start to one exact frame.
    // Starting a frame early or late would fail one of the two checks.
    Step(settle - 1);
    EXPECT_FALSE(EntryOf(*mask).calculating());
    Step();
    EXPECT_TRUE(EntryOf(*mask).calculating());
    // End of that frame: the copy; next frame texel 0; then the other 255 texels, and the result.
    Step();
    EXPECT_EQ(callbacks, 0);
    Step();
    EXPECT_EQ(callbacks, 1);
    EXPECT_GT(last.RatioR, 0.0f);
    EXPECT_LT(last.RatioR, 1.0f);
    // The mask starts as opaque black and the stroke's colour is opaque too, so alpha is set in
    // all texels, painted or not.
    EXPECT_FLOAT_EQ(last.RatioA, 1.0f);
    EXPECT_EQ(EntryOf(*mask).OnModifiedCount, 0);
    EXPECT_FALSE(EntryOf(*mask).calculating());
}

TEST_F(CpuCalculator, AnInactiveMaskCountsStrokesButItsTimerWaits)
{
    auto mask = ActiveMask();
    // The entry is switched off before the strokes. They still raise the count and set the timer
    // to its full half second, but the timer isn't run down while the entry is inactive.
    calculator->SetTextureActive(mask->Texture.get(), false);
    Stroke(*mask);
    Stroke(*mask);
    StepSeconds(1.0);
    EXPECT_EQ(EntryOf(*mask).OnModifiedCount, 2);
    EXPECT_FLOAT_EQ(EntryOf(*mask).Timer, 0.5f);
    calculator->SetTextureActive(mask->Texture.get(), true);
    // Once switched on again the mask waits a full settling time, as if it had just been painted.
    // The five extra frames leave room for the copy and the count.
    ASSERT_TRUE(RunUntil([&] { return callbacks == 1; }, SettleFrames() + 5));
}

TEST_F(CpuCalculator, OnlyTheFirstNineStrokesRestartTheTimerSoLongStrokesAreMeasured)
{
    auto mask = ActiveMask();
    const int settle = SettleFrames();
    int started = -1;
    // A stroke lands before each frame, so a timer restarted by each one would never run out and
    // the mask would stay unmeasured until the painting stopped.
    for (int frame = 1; frame <= 240; ++frame) {
        Stroke(*mask, 0.05f);
        Step();
        if (started < 0 && EntryOf(*mask).calculating())
            started = frame;
    }
    // Strokes 1-9 set the timer before frames 1-9; from frame 9 on it only runs down.
    EXPECT_EQ(started, 9 + settle - 1);
    // The modification count returns to zero when a measurement ends, so the next nine strokes
    // restart the timer again and the cycle repeats. Three results in 240 frames allow up to 80
    // frames for each.
    EXPECT_GE(callbacks, 3);
}

TEST_F(CpuCalculator, StrokesDuringAMeasurementAreForgottenWhenItEnds)
{
    auto mask = ActiveMask();
    Stroke(*mask);
    ASSERT_TRUE(RunUntil([&] { return EntryOf(*mask).calculating(); }));
    // This stroke raises the count while the measurement runs, but the end of the measurement sets
    // the count to zero regardless. Nothing is measured again until a further stroke arrives,
    // which the two seconds below confirm.
    Stroke(*mask);
    ASSERT_TRUE(RunUntil([&] { return callbacks == 1; }));
    EXPECT_EQ(EntryOf(*mask).OnModifiedCount, 0);
    StepSeconds(2.0);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(CpuCalculator, MasksSettledTogetherStartInOneScanAndTheNextScanPausesOnABusyOne)
{
    auto first = ActiveMask("First");
    auto second = ActiveMask("Second");
    Stroke(*first);
    Stroke(*second);
    Step(SettleFrames());
    EXPECT_TRUE(EntryOf(*first).calculating());
    EXPECT_TRUE(EntryOf(*second).calculating());
    // Both entries started in the same pass, so the scan went through the whole list and its index
    // is back at the beginning.
    EXPECT_EQ(calculator->index(), 0);
    Step();
    // The next pass meets the first entry while it is still being counted. It sets the pause to
    // its full length and moves the index on, so the scan will resume with the second entry.
    EXPECT_FLOAT_EQ(calculator->timer(), calculator->delayBetweenOperations());
    EXPECT_EQ(calculator->index(), 1);
    // While paused no entry timer runs.
    Stroke(*first);
    Step();
    // The stroke set the entry's timer to 0.5. A scan in that frame would have taken one frame's
    // time off it, so the unchanged value shows that the pause also holds the settling timers.
    EXPECT_FLOAT_EQ(EntryOf(*first).Timer, 0.5f);
}

TEST_F(CpuCalculator, UnregisterTakesTheLaterEntryAndSwitchingTheEarlierOne)
{
    Engine::PaintableMesh* element = MakeElement("Element", 1.0f);
    auto mask = MakeMask(*element, 8);
    int early = 0;
    int late = 0;
    // Registering the same texture twice makes two entries, each with its own callback. Switching
    // searches from the front and unregistering from the back.
    calculator->Register(mask->Texture.get(), [&](Engine::PaintableTexture&, const Cars::Coverage::Ratios&) { ++early; });
    calculator->Register(mask->Texture.get(), [&](Engine::PaintableTexture&, const Cars::Coverage::Ratios&) { ++late; });
    calculator->SetTextureActive(mask->Texture.get(), true);
    EXPECT_TRUE(calculator->entries()[0]->Active);
    EXPECT_FALSE(calculator->entries()[1]->Active);
    // The later, inactive entry goes and the active one stays, so the fill reaches only the early
    // callback. Had the first entry been removed, the one left would be inactive and neither
    // callback would run.
    calculator->Unregister(mask->Texture.get());
    ASSERT_EQ(calculator->entries().size(), 1u);
    Fill(*mask, Engine::Color(1, 1, 1, 1));
    StepSeconds(1.5);
    EXPECT_EQ(early, 1);
    EXPECT_EQ(late, 0);
    calculator->Unregister(nullptr); // harmless, as are unknown textures
    calculator->SetTextureActive(nullptr, true);
    EXPECT_EQ(calculator->entries().size(), 1u);
}

TEST_F(CpuCalculator, AMeasurementRunningWhenItsMaskIsUnregisteredReachesNobody)
{
    auto mask = ActiveMask();
    Stroke(*mask);
    ASSERT_TRUE(RunUntil([&] { return EntryOf(*mask).calculating(); }));
    // The entry is removed while its count is in progress. One second is ample for a 16 x 16 count
    // to finish, so the test would see a late callback if the result were still delivered.
    calculator->Unregister(mask->Texture.get());
    StepSeconds(1.0);
    EXPECT_EQ(callbacks, 0);
}

TEST_F(CpuCalculator, AStrokeMovesTheMeasuredShareFromNothingTowardsWhole)
{
    Engine::PaintableMesh* element = MakeElement("Element", 1.0f);
    auto mask = MakeMask(*element, 32);
    ASSERT_TRUE(RunToEnd(MasksCreationUtils::Co_InitializeMask(mask, *calculator, *painter, true)));
    calculator->SetTextureActive(mask->Texture.get(), true);
    std::vector<float> shares;
    // The centres are 0.2 m apart and the radius is 0.15 m, so neighbouring hits overlap, yet each
    // still covers new texels. That is why the shares below must grow strictly.
    const float xs[] = {-0.4f, -0.2f, 0.0f, 0.2f, 0.4f};
    for (float x : xs) {
        painter->SetColor(Engine::Color(1, 0, 0, 1));
        painter->SetRadius(0.15f);
        // No target texture is set here, so the group decides which mask is painted. It has to
        // match the default group that MakeMask gives.
        painter->SetGroup(5);
        painter->HandleHitPoint(false, 1, 1.0f, 1, Engine::Vector3(x, 0, 0), Engine::Quaternion::identity());
        // The flag is still true from the previous result. Clearing it makes the wait below end at
        // the measurement of this stroke and not at once.
        mask->CalculationsActive = false;
        ASSERT_TRUE(RunUntil([&] { return mask->CalculationsActive; }));
        shares.push_back(mask->RatioR / mask->MaxRatio);
    }
    EXPECT_GT(shares.front(), 0.0f);
    for (std::size_t i = 1; i < shares.size(); ++i)
        EXPECT_GT(shares[i], shares[i - 1]);
    // All the hits lie on the middle line and reach at most 0.15 m from it, so the top and bottom
    // of the 1 m quad stay unpainted until the whole fill.
    EXPECT_LT(shares.back(), 1.0f);
    Fill(*mask, Engine::Color(1, 0, 0, 1));
    mask->CalculationsActive = false;
    ASSERT_TRUE(RunUntil([&] { return mask->CalculationsActive; }));
    EXPECT_FLOAT_EQ(mask->RatioR / mask->MaxRatio, 1.0f);
}

TEST_F(CpuCalculator, CalculateNowCountsEverySecondTexelAtOnce)
{
    Engine::PaintableMesh* element = MakeElement("Element", 0.5f);
    auto mask = MakeMask(*element, 8);
    Fill(*mask, Engine::Color(1, 1, 0, 1));
    // The call is static and returns at once, with no entry and no settling. The island covers 4
    // of 8 columns, so 16 of the 32 sampled texels are red and green. Alpha is 1 because the
    // unpainted half is opaque black.
    const Cars::Coverage::Ratios now = CarPaintableMaskRatioCalculator::CalculateNow(*mask->Texture);
    EXPECT_FLOAT_EQ(now.RatioR, 0.5f);
    EXPECT_FLOAT_EQ(now.RatioG, 0.5f);
    EXPECT_FLOAT_EQ(now.RatioB, 0.0f);
    EXPECT_FLOAT_EQ(now.RatioA, 1.0f);
}

// Frames the CPU counter waits for a square texture: one for the copy, one for texel 0, then
// one per 512 texels.
TEST_F(CpuCalculator, CpuCounterCountsTexelZeroThenFiveHundredAndTwelveTexelsAFrame)
{
    struct Case {
        int size;
        int frames;
    };
    // A frame is waited for each full batch of 512 after texel 0. Size 64 leaves 4095 texels,
    // seven full batches and a rest, so 2 + 7 = 9 frames. Size 512 leaves 262143, 511 full batches
    // and a rest, so 513.
    for (const Case c : {Case{1, 2}, Case{64, 9}, Case{512, 513}}) {
        auto texture = std::make_shared<Engine::Texture2D>(c.size, c.size);
        // Blue sits exactly at the threshold of 64 and alpha one below it, so blue counts in all
        // the texels and alpha in none.
        texture->Fill(Engine::Color32(255, 0, 64, 63));
        DefaultTextureAsyncPixelsCalculator counter;
        TexturePixelsCalculatorResult result;
        Engine::RoutineHandle handle = runner->StartRoutine(counter.Co_Calculate({texture, 64}, result));
        int frames = 0;
        while (!handle.IsDone() && frames < 1000) {
            Step();
            ++frames;
        }
        EXPECT_EQ(frames, c.frames) << c.size;
        EXPECT_EQ(result.TotalPixelsCount, c.size * c.size);
        EXPECT_EQ(result.CountR, c.size * c.size);
        EXPECT_EQ(result.CountG, 0);
        EXPECT_EQ(result.CountB, c.size * c.size);
        EXPECT_EQ(result.CountA, 0);
        EXPECT_FALSE(result.Failed);
    }
    TexturePixelsCalculatorResult empty;
    ASSERT_TRUE(RunToEnd(DefaultTextureAsyncPixelsCalculator().Co_Calculate({nullptr, 64}, empty)));
    // A missing texture ends the routine with Failed set. Zero counts alone would look the same as
    // a mask with nothing painted on it.
    EXPECT_TRUE(empty.Failed);
}

TEST_F(ReadbackCalculator, TheCountLandsInTheFrameTheReadBackCompletes)
{
    // At 128 x 128 the CPU counter would need 33 frames, so a result after a single step can only
    // come from the read-back.
    auto mask = ActiveMask("Element", 128);
    Stroke(*mask);
    Step(SettleFrames());
    ASSERT_TRUE(EntryOf(*mask).calculating());
    EXPECT_EQ(renderer->Requests, 1); // asked at the end of the frame the measurement started
    Step();
    EXPECT_EQ(callbacks, 1);
    EXPECT_FLOAT_EQ(last.RatioA, 1.0f);
}

TEST_F(ReadbackCalculator, OneReadBackOfTheCounterIsInFlightAtATime)
{
    GpuReadbackTextureAsyncPixelsCalculator counter;
    auto a = std::make_shared<Engine::Texture2D>(4, 4);
    auto b = std::make_shared<Engine::Texture2D>(2, 2);
    a->Fill(Engine::Color32(255, 255, 255, 255));
    // The routines write into these results while they run, so the results must outlive them.
    TexturePixelsCalculatorResult first, second;
    Engine::RoutineHandle one = runner->StartRoutine(counter.Co_Calculate({a, 64}, first));
    Engine::RoutineHandle two = runner->StartRoutine(counter.Co_Calculate({b, 64}, second));
    // The first routine sends its request in its first step, while the second finds the counter
    // working and waits. Its own request goes out only after the first has finished.
    EXPECT_EQ(renderer->Requests, 1);
    EXPECT_TRUE(counter.working());
    Step();
    EXPECT_TRUE(one.IsDone());
    EXPECT_EQ(first.CountR, 16);
    Step(2);
    EXPECT_TRUE(two.IsDone());
    EXPECT_EQ(renderer->Requests, 2);
    EXPECT_EQ(second.TotalPixelsCount, 4);
    EXPECT_EQ(second.CountR, 0);
    EXPECT_FALSE(counter.working());

    // A count stopped midway frees the counter.
    TexturePixelsCalculatorResult third;
    Engine::RoutineHandle stopped = runner->StartRoutine(counter.Co_Calculate({a, 64}, third));
    // Stopping the routine before its read-back completes must still clear the working state, or
    // each later count on this counter would wait for one that never ends.
    runner->StopRoutine(stopped);
    EXPECT_FALSE(counter.working());
}

TEST_F(ReadbackCalculator, AFailedReadBackIsNotReportedAsACleanMaskAndIsMeasuredAgain)
{
    auto mask = ActiveMask();
    Fill(*mask, Engine::Color(1, 1, 1, 1));
    // The failure is ordered before the settling time ends, so it hits the first request of the
    // measurement and the retry succeeds.
    renderer->FailNext = 1;
    Step(SettleFrames() + 1);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "GPUReadback error"));
    EXPECT_EQ(callbacks, 0);
    // A failed measurement keeps the modification count instead of setting it to zero. That
    // remaining 1 makes the mask settle and be measured again without a new stroke.
    EXPECT_EQ(EntryOf(*mask).OnModifiedCount, 1);
    // The scan met the count still running in that frame and paused before settling again.
    ASSERT_TRUE(RunUntil([&] { return callbacks == 1; }, 2 * SettleFrames() + 5));
    EXPECT_FLOAT_EQ(last.RatioR, 1.0f);
    // One request failed and one succeeded, so a failure costs exactly one repeat here and no
    // further requests follow in the meantime.
    EXPECT_EQ(renderer->Requests, 2);
}

} // namespace
