// The interior stages' hints: the trash and taking-out stages hand the hint the objects still
// to take and keep the camera point in use current as the view changes, so the hand stands on
// a piece the view shows; putting back hands it the ghosts.
#include "content/tutorial/DetailingTutorialTemplate.h"
#include "core/cameras/VirtualCameraInterior.h"
#include "detailing/stages/CollectTrashState.h"
#include "detailing/stages/InteriorAssemblyState.h"
#include "detailing/stages/InteriorDisassemblyState.h"
#include "tests/detailing/stages/InteriorStageFixture.h"
#include "tutorial/DetailingTutorialController.h"
#include "tutorial/TapAndHoldPointsOfInterestContext.h"

#include <gtest/gtest.h>

namespace {

using namespace InteriorStageTesting;
using namespace Detailing::DetailingStates;

const Career::TaskState Pending{true, false};

// Adds the hint controller in a child container, so stages made here have hints while those of the
// plain fixture run without this binding.
class InteriorStagesHintsTest : public InteriorStageFixture {
protected:
    InteriorStagesHintsTest()
    {
        hintsContainer.Bind<Tutorial::DetailingTutorialController>().FromTemplate(Content::DetailingTutorialTemplate()).AsSingle();
        hintsContainer.Bind<Persistent::IPersistentManager>().FromInstance(persistent);
        hintsContainer.Start();
        hints = hintsContainer.Resolve<Tutorial::DetailingTutorialController>();
    }

    // Differs from MakeStage in the container alone: a stage injected from the base container
    // would not find the hint controller, which is bound in the child.
    template <typename TStage>
    TStage* MakeHintedStage()
    {
        auto* stage = Create(Engine::TypeName<TStage>())->template AddComponent<TStage>();
        stage->Inject(hintsContainer);
        stage->TargetCar = car;
        stage->TargetGameJob = job;
        return stage;
    }

    const Cars::CarCameraPointsOfInteresest* PointsOfCurrentView(Cameras::VirtualCameraInterior& rig) const
    {
        // Looked up afresh on each call, because a view change replaces the rig's current camera.
        return rig.GetCurrentCamera()->GetComponent<Cars::CarCameraPointsOfInteresest>();
    }

    void ExpectHandOn(const Engine::Vector3& world) const
    {
        // The hand is compared in screen pixels, one pixel of tolerance per axis. If this ASSERT
        // fails it leaves the helper only, and the calling test carries on.
        ASSERT_TRUE(hints->Hand()->gameObject()->activeSelf());
        const Engine::Vector2 at = ScreenOf(world);
        EXPECT_NEAR(hints->Hand()->position().x, at.x, 1.0f);
        EXPECT_NEAR(hints->Hand()->position().y, at.y, 1.0f);
    }

    // Initialised after the base constructor has run, so its parent container is already started.
    Engine::DiContainer hintsContainer{&container};
    Tutorial::DetailingTutorialController* hints = nullptr;
};

TEST_F(InteriorStagesHintsTest, TheTrashHandStandsOnTheFirstPieceTheViewShowsAndMovesOnOnceItIsTaken)
{
    job->CollectTrash = Pending;
    BuildCar();
    auto* stage = MakeHintedStage<CollectTrashState>();
    stage->OnEnterState(nullptr);
    const Tutorial::TapAndHoldPointsOfInterestContext* context = stage->HintContext();
    ASSERT_NE(context, nullptr);
    // Both trash pieces are still to take, and TrashView lists them in the order 0, 1, so the hand
    // is expected on piece 0 first.
    EXPECT_EQ(context->SceneObjects.size(), 2u);
    ASSERT_NE(stage->CameraRig(), nullptr);
    EXPECT_EQ(context->CurrentCameraPointsOfInterest.get(), PointsOfCurrentView(*stage->CameraRig()));
    Frame(*stage, 2);
    ExpectHandOn(trash[0]->transform()->position());

    Hold(trash[0]->transform()->position(), 0.8);
    ASSERT_TRUE(PlayUntil(*stage, [&] { return !trash[0]->activeSelf(); }));
    // The finger has to be up before the wait begins. The hand is then checked after 360 frames
    // without a touch.
    ASSERT_TRUE(PlayUntil(*stage, [&] { return script->IsFinished(); }));
    Frame(*stage, 60 * 6);
    ExpectHandOn(trash[1]->transform()->position());
    stage->OnLeaveState(nullptr);
    EXPECT_EQ(hints->CurrentSubController(), nullptr);
}

TEST_F(InteriorStagesHintsTest, TakingOutKeepsTheViewsPointsOfInterestCurrentAsTheViewChanges)
{
    job->CleanMats = Pending;
    job->CleanSeats = Pending;
    BuildCar();
    auto* stage = MakeHintedStage<InteriorDisassemblyState>();
    stage->OnEnterState(nullptr);
    const Tutorial::TapAndHoldPointsOfInterestContext* context = stage->HintContext();
    ASSERT_NE(context, nullptr);
    ASSERT_EQ(context->SceneObjects.size(), 2u);
    Cameras::VirtualCameraInterior& rig = *stage->CameraRig();
    EXPECT_EQ(context->CurrentCameraPointsOfInterest.get(), PointsOfCurrentView(rig));
    // With two views, three steps in one direction are sure to pass the end of the list. Each
    // check comes straight after Fire with no frame between, so the context must be updated while
    // the signal is handled.
    for (int i = 0; i < 3; ++i) {
        bus.Fire(Core::Signals::ChangeDetailingCameraViewSignal{true});
        EXPECT_EQ(context->CurrentCameraPointsOfInterest.get(), PointsOfCurrentView(rig)) << i;
    }
    EXPECT_NE(hints->CurrentSubController(), nullptr);
    // A context of the wrong type shows up as a logged error, so the log is checked as well as the
    // running hint.
    EXPECT_FALSE(log().Contains(Engine::LogLevel::Error, "Incorrect data type for tutorial: InteriorDisassembly"));
    stage->OnLeaveState(nullptr);
}

TEST_F(InteriorStagesHintsTest, PuttingBackHandsTheHintTheGhosts)
{
    job->CleanMats = Pending;
    BuildCar();
    // Takes the mat out directly, without playing the disassembly stage; otherwise there would be
    // nothing to put back and no ghost to hand over.
    mat->Disassembly(false);
    auto* stage = MakeHintedStage<InteriorAssemblyState>();
    stage->OnEnterState(nullptr);
    EXPECT_NE(hints->CurrentSubController(), nullptr);
    EXPECT_EQ(hints->Current(), Tutorial::ETutorial::InteriorAssembly);
    EXPECT_FALSE(log().Contains(Engine::LogLevel::Error, "The object list for tutorial InteriorAssembly is missing"));
    stage->OnLeaveState(nullptr);
}

} // namespace
