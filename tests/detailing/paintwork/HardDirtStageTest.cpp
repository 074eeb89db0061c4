// The hard-dirt stage played by a scripted finger, and its rules: which patches it picks, when
// a patch is done, how progress steps, and what leaving does.
#include "detailing/stages/RemoveHardDirtState.h"
#include "detailing/tools/HardDirtPolisher.h"
#include "engine/core/Random.h"
#include "tests/detailing/paintwork/PaintworkStageFixture.h"

#include <gtest/gtest.h>

namespace PaintworkStageTesting {
namespace {

using Detailing::DetailingStates::RemoveHardDirtState;

// A patch whose visibility the test sets.
class SetPatch : public Engine::Component, public IHardDirt {
public:
    // Share of dirt still visible, from 1 for untouched to 0 for clean. Tests write it directly to
    // reach an exact threshold without polishing.
    float Value = 1.0f;
    // Count calls, not effects: StopCompleted adds to Stopped even when nothing is playing.
    int Played = 0, Stopped = 0;
    // The callback of the running effect, kept until Finish so that the test decides in which
    // frame the effect ends.
    std::function<void()> Pending;

    void ForceClean() override { Value = 0.0f; }
    // Clamped at both ends, so removing 0.3 from 0.2 leaves 0.
    void Remove(float amount) override { Value = std::clamp(Value - amount, 0.0f, 1.0f); }
    float GetVisibility() override { return Value; }
    Engine::Transform* Transform() const override { return transform(); }
    Engine::MeshRenderer* MeshRenderer() const override { return nullptr; }
    Vector3 CameraOffset() const override { return {0, 0, -1}; }
    Vector3 CenterOffset() const override { return Vector3::zero(); }
    float CameraRollAngle() const override { return 0.0f; }
    Vector3 GetWorldCenter() const override { return transform()->position(); }
    void PlayCompleted(std::function<void()> onFinished) override
    {
        ++Played;
        Pending = std::move(onFinished);
    }
    // Drops the callback without calling it, so a stopped effect never reports that it finished.
    void StopCompleted() override
    {
        ++Stopped;
        Pending = {};
    }
    void Finish()
    {
        // Moved out and cleared before the call, so the callback may start or stop an effect on
        // this same patch without destroying the function that is running. A second Finish finds
        // nothing and does nothing.
        auto action = std::move(Pending);
        Pending = {};
        if (action)
            action();
    }
};

class HardDirtStageTest : public PaintworkStageFixture {
protected:
    void SetUp() override { job->RemoveHardDirt = Career::TaskState{true, false}; }

    // Hangs the patches under the current root, 0.4 apart, so it has to run before StartCar and
    // after any change of root.
    std::vector<SetPatch*> SetPatches(int count)
    {
        std::vector<SetPatch*> patches;
        for (int i = 0; i < count; ++i) {
            auto* go = Create("Patch" + std::to_string(i), root->transform());
            go->transform()->SetPosition({0.4f * static_cast<float>(i), 0.0f, Depth});
            patches.push_back(go->AddComponent<SetPatch>());
        }
        return patches;
    }
};

TEST_F(HardDirtStageTest, AScriptedFingerPolishesEveryPickedPatchInTurnUntilTheStageIsDone)
{
    AddPanel();
    const std::vector<CarHardDirt*> patches = {AddPatch("HardDirt_0", -0.5f, -0.3f), AddPatch("HardDirt_1", 0.5f, -0.3f),
                                               AddPatch("HardDirt_2", 0.0f, 0.4f)};
    StartCar();
    // Subscribed before the stage is entered, so no removal can be missed.
    int& removed = Fired<Detailing::Signals::HardDirtRemovedSignal>();
    auto* stage = MakeStage<RemoveHardDirtState>();
    stage->OnEnterState(nullptr);
    // Two or three of the three patches are picked, so the rest of the test works from the stage's
    // own list and not from the patches added above.
    const int picked = static_cast<int>(stage->HardDirts().size());
    ASSERT_GE(picked, 2);
    ASSERT_LE(picked, 3);
    std::vector<float> progressSeen;
    // The guard ends the loop if a patch never gets clean, and the assertion after it then reports
    // the failure.
    for (int guard = 0; guard < 40 && !stage->Completed; ++guard) {
        // While an effect plays there is nothing to polish, and once all are done Current() is
        // past the end of the list. Both cases only let time pass.
        if (stage->ShowingCompletedAnimation() || stage->Current() >= picked) {
            Frame(*stage);
            continue;
        }
        IHardDirt* target = stage->HardDirts()[static_cast<std::size_t>(stage->Current())];
        // Progress counts finished patches only: with three picked, it stands at 1/3 for as long
        // as the second is being polished.
        EXPECT_FLOAT_EQ(stage->Progress, static_cast<float>(stage->Current()) / static_cast<float>(picked));
        PlayTouches(*stage, Scrub(target->GetWorldCenter(), 0.1f));
        progressSeen.push_back(stage->Progress);
    }
    ASSERT_TRUE(stage->Completed);
    EXPECT_FLOAT_EQ(stage->Progress, 1.0f);
    EXPECT_EQ(removed, picked);
    for (IHardDirt* dirt : stage->HardDirts())
        EXPECT_LE(dirt->GetVisibility(), RemoveHardDirtState::DoneVisibility);
    // Until now the picked patches only had to be at or below DoneVisibility. Leaving takes the
    // remainder off, along with any patch that was never picked.
    stage->OnLeaveState(nullptr);
    for (CarHardDirt* patch : patches)
        EXPECT_FLOAT_EQ(patch->GetVisibility(), 0.0f);
}

TEST_F(HardDirtStageTest, ThePolisherWearsOnlyItsTargetAndOnlyWhileTheFingerMoves)
{
    AddPanel();
    CarHardDirt* target = AddPatch("Target", -0.5f, 0.0f);
    CarHardDirt* other = AddPatch("Other", 0.5f, 0.0f);
    StartCar();
    auto* polisher = dynamic_cast<Detailing::Tools::HardDirtPolisher*>(tools->Activate(Detailing::Tools::EToolController::HardDirtPolisher));
    ASSERT_NE(polisher, nullptr);
    // Set by hand, as there is no stage in this test to choose the target.
    polisher->TargetDirt = target;
    StepSeconds(0.5); // past the input block
    const double holdFrom = Engine::Time::time() + 0.05;
    // A drag from a point to itself is a finger held still on the target for one second.
    script->Drag(FingerFor(target->GetWorldCenter()), FingerFor(target->GetWorldCenter()), holdFrom, 1.0);
    StepSeconds(0.2); // the touch's first frame counts as a move from where the pointer was
    const float afterLanding = target->GetVisibility();
    // Outlasts the hold, which ends 1.05 seconds after it was planned, so the finger is up before
    // the next scrub begins.
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(target->GetVisibility(), afterLanding) << "held still";
    // Scrub answers the time at which its touches end, and the step below runs to 0.1 seconds past
    // that. The finger moves properly here, but over a patch that is not the target, so neither
    // patch may change.
    const double scrubEnd = Scrub(other->GetWorldCenter(), 0.1f);
    StepSeconds(scrubEnd - Engine::Time::time() + 0.1);
    EXPECT_FLOAT_EQ(other->GetVisibility(), 1.0f);
    EXPECT_FLOAT_EQ(target->GetVisibility(), afterLanding);
    const double end = Scrub(target->GetWorldCenter(), 0.1f);
    StepSeconds(end - Engine::Time::time() + 0.1);
    EXPECT_LT(target->GetVisibility(), afterLanding - 0.2f);
}

TEST_F(HardDirtStageTest, APatchIsDoneAtFivePercentLeftAndProgressStepsOnlyWhenItsEffectEnds)
{
    const std::vector<SetPatch*> patches = SetPatches(2);
    StartCar();
    auto* stage = MakeStage<RemoveHardDirtState>();
    stage->OnEnterState(nullptr);
    ASSERT_EQ(stage->HardDirts().size(), 2u) << "two patches are all there are";
    auto* first = dynamic_cast<SetPatch*>(stage->HardDirts()[0]);
    // Just above the limit nothing happens, and at exactly 0.05 the effect starts, so the
    // comparison includes the limit.
    first->Value = 0.0501f;
    Frame(*stage);
    EXPECT_EQ(first->Played, 0);
    first->Value = 0.05f;
    Frame(*stage);
    EXPECT_EQ(first->Played, 1);
    // The patch stays below the limit while its effect runs, so without a guard each of these
    // frames would start the effect again.
    Frame(*stage, 5);
    EXPECT_EQ(first->Played, 1) << "once";
    EXPECT_FLOAT_EQ(stage->Progress, 0.0f);
    // Progress moves to 1/2 and the next patch becomes current only after the effect's callback,
    // not when the patch is clean.
    first->Finish();
    Frame(*stage);
    EXPECT_FLOAT_EQ(stage->Progress, 0.5f);
    EXPECT_EQ(stage->Current(), 1);
    auto* second = dynamic_cast<SetPatch*>(stage->HardDirts()[1]);
    second->Value = 0.0f;
    Frame(*stage);
    // No frame follows this one: the last callback completes the stage by itself.
    second->Finish();
    EXPECT_TRUE(stage->Completed);
    EXPECT_FLOAT_EQ(stage->Progress, 1.0f);
}

TEST_F(HardDirtStageTest, ThePickIsTwoOrThreeOfTheCarsPatchesAndFewerWhenItHasFewer)
{
    const struct {
        int Patches;
        int MinPicked, MaxPicked;
    } cases[] = {{1, 1, 1}, {2, 2, 2}, {5, 2, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Patches);
        // Each case gets a fresh car, replacing the fixture's root and car, so patches from the
        // case before are not counted.
        root = Create("car", nullptr, false);
        car = root->AddComponent<Cars::Car>();
        SetPatches(c.Patches);
        StartCar();
        for (int seed = 1; seed <= 6; ++seed) {
            Engine::Random::InitState(seed);
            auto* stage = MakeStage<RemoveHardDirtState>();
            stage->OnEnterState(nullptr);
            const int picked = static_cast<int>(stage->HardDirts().size());
            EXPECT_GE(picked, c.MinPicked);
            EXPECT_LE(picked, c.MaxPicked);
            // Leaving takes every patch down to 0, and the next seed picks again from the same
            // car. The pick must therefore go by which patches exist and not by how dirty they
            // are.
            stage->OnLeaveState(nullptr);
        }
    }
}

TEST_F(HardDirtStageTest, ACarWithoutPatchesCompletesAtOnceWithANote)
{
    StartCar();
    auto* stage = MakeStage<RemoveHardDirtState>();
    stage->OnEnterState(nullptr);
    EXPECT_TRUE(stage->Completed);
    EXPECT_FLOAT_EQ(stage->Progress, 1.0f);
    EXPECT_TRUE(log().Contains("The car has no hard-dirt patches; the stage is complete"));
    // Further updates with an empty list must neither index into it nor move the progress.
    Frame(*stage, 3);
    EXPECT_FLOAT_EQ(stage->Progress, 1.0f);
    stage->OnLeaveState(nullptr);
}

TEST_F(HardDirtStageTest, LeavingEarlyTakesEveryPatchOffAndStopsAnyEffect)
{
    // At most three are picked, so with four patches at least one was never picked, and the loop
    // below checks that one as well.
    const std::vector<SetPatch*> patches = SetPatches(4);
    StartCar();
    int& removed = Fired<Detailing::Signals::HardDirtRemovedSignal>();
    auto* stage = MakeStage<RemoveHardDirtState>();
    stage->OnEnterState(nullptr);
    auto* current = dynamic_cast<SetPatch*>(stage->HardDirts()[0]);
    current->Value = 0.0f;
    Frame(*stage);
    ASSERT_EQ(current->Played, 1);
    stage->OnLeaveState(nullptr);
    for (SetPatch* patch : patches) {
        EXPECT_FLOAT_EQ(patch->Value, 0.0f);
        // Every patch is stopped exactly once, including those whose effect never started.
        EXPECT_EQ(patch->Stopped, 1);
    }
    current->Finish(); // dropped by the stop: nothing comes
    // The patch was clean and its effect had begun, yet no removal is signalled, because the
    // signal waits for the effect to end.
    EXPECT_EQ(removed, 0);
}

} // namespace
} // namespace PaintworkStageTesting
