// The scratch pad's rules and the simpler scratch stage played by a scripted finger: the lamp
// finds each picked scratch, the pad rubs it away, one after another.
#include "content/ui/DetailingHudTemplates.h"
#include "core/ui/UIManager.h"
#include "detailing/stages/RemoveScratchesSimpleState.h"
#include "detailing/tools/ExteriorScratchesLamp.h"
#include "detailing/tools/ExteriorScratchesPad.h"
#include "engine/core/Random.h"
#include "engine/ui/UiBuild.h"
#include "tests/detailing/paintwork/PaintworkStageFixture.h"
#include "ui/gameplay/ActionProgressPanel.h"
#include "ui/gameplay/StageProgressPanel.h"

#include <gtest/gtest.h>

#include <utility>

namespace PaintworkStageTesting {
namespace {

using Detailing::DetailingStates::RemoveScratchesSimpleState;
using Detailing::Tools::EToolController;
using Detailing::Tools::ExteriorScratchesPad;
using EStage = RemoveScratchesSimpleState::EStage;

// Each test gets a job whose scratch task is set and one panel facing the camera. Scratches are
// hung on the panel before StartCar, and then one of two routes is taken. The pad rules are tested
// by activating the tool and stepping the world, with no stage involved. The stage rules are
// tested by making the stage, entering it, and feeding it touches through HoldLamp and Scrub,
// which also update the stage every frame until the finger is up.
class ScratchesPadStageTest : public PaintworkStageFixture {
protected:
    void SetUp() override
    {
        job->RemoveScratches = Career::TaskState{true, false};
        body = AddPanel();
    }

    // The rotation lays the scratch flat on the panel: its forward runs along world up and its up
    // axis points back at the camera. Call this before StartCar, as the tests here do.
    CarPaintScratch* AddScratch(const std::string& name, float x, float y)
    {
        auto* go = Create(name, body->transform());
        go->transform()->SetPosition({x, y, Depth});
        go->transform()->SetRotation(Engine::Quaternion::LookRotation(Vector3::up(), Vector3::back()));
        auto* scratch = go->AddComponent<CarPaintScratch>();
        scratch->SetTargetBodyElement(body);
        scratch->SetPainters(Create("Decal", go->transform())->AddComponent<Engine::DecalPainter>(), nullptr);
        scratch->SetCompletedEffect(Content::Tools::ToolEffects::Sparkle(go->transform()));
        return scratch;
    }

    // Returns null when the activated tool is not the pad, so callers assert on the result. The
    // target is set before any time passes, so the pad never steps without it here.
    ExteriorScratchesPad* ActivatePad(CarPaintScratch* target)
    {
        auto* pad = dynamic_cast<ExteriorScratchesPad*>(tools->Activate(EToolController::ExteriorScratchesPad));
        if (pad)
            pad->Target = target;
        StepSeconds(0.5); // past the input block
        return pad;
    }

    // The lamp held on a world point for that long.
    void HoldLamp(RemoveScratchesSimpleState& stage, const Vector3& at, double seconds)
    {
        // A drag from a point to itself is a finger held still. Playing on past the release keeps
        // one hold from running into the next touch: for 1.6 s the finger is down from 0.05 to
        // 1.65 and the stage plays until 1.75.
        const double from = Engine::Time::time() + 0.05;
        script->Drag(FingerFor(at), FingerFor(at), from, seconds);
        PlayTouches(stage, from + seconds + 0.1);
    }

    CarExteriorBody* body = nullptr;
};

TEST_F(ScratchesPadStageTest, ThePadRubsOnlyAScratchItMovesOverWithinReach)
{
    // The aim of the first case stays inside the 0.2 reach for the whole stroke, while the third
    // starts at 0.25 and moves away, so it is never inside. The second is within reach but lacks
    // movement.
    const struct {
        const char* Name;
        float From, To; // the aim's x either side of the scratch, metres
        bool Rubs;
    } cases[] = {
        {"moved across the scratch", -0.15f, 0.15f, true},
        {"held still on the scratch", 0.0f, 0.0f, false},
        {"moved beyond the 0.2 reach", 0.25f, 0.6f, false},
    };
    CarPaintScratch* scratch = AddScratch("Scratch", 0.0f, 0.0f);
    StartCar();
    const Vector3 at = scratch->transform()->position();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ExteriorScratchesPad* pad = ActivatePad(scratch);
        ASSERT_NE(pad, nullptr);
        // The cases share one scratch, so what an earlier case rubbed away has to be put back
        // first.
        scratch->Visibility = 1.0f;
        const double from = Engine::Time::time() + 0.05;
        script->Drag(FingerFor(at + Vector3(c.From, 0, 0)), FingerFor(at + Vector3(c.To, 0, 0)), from, 0.4);
        StepSeconds(0.1); // the touch's first frame counts as a move from where the pointer was
        const float landed = scratch->Visibility;
        int rubbed = 0;
        float expectedLoss = 0.0f;
        // The loop stops 0.02 s before the finger lifts at 0.4, which keeps the release out of the
        // measured frames.
        while (Engine::Time::time() < from + 0.38) {
            const float before = scratch->Visibility;
            Step();
            const float loss = before - scratch->Visibility;
            if (loss == 0.0f)
                continue;
            ++rubbed;
            // The total is built from the pad's constant but the check below uses a literal 0.5,
            // so changing RemovePerSecond fails the per-frame check until both agree.
            expectedLoss += Engine::Time::deltaTime() * ExteriorScratchesPad::RemovePerSecond;
            EXPECT_NEAR(loss, Engine::Time::deltaTime() * 0.5f, 1e-6f) << "dt x 0.5 x speed a frame";
        }
        if (c.Rubs) {
            // Without a minimum count, a pad that never rubbed would pass, since frames with no
            // loss are skipped above.
            EXPECT_GT(rubbed, 10);
            EXPECT_NEAR(landed - scratch->Visibility, expectedLoss, 1e-4f);
        } else {
            EXPECT_EQ(rubbed, 0);
        }
        // The finger is still down when the loop ends. It must lift before the tools are put away,
        // or its touch would run into the next case.
        StepSeconds(0.2);
        tools->DeActivateAll();
    }
}

TEST_F(ScratchesPadStageTest, TheHeadSpinsSlowlyOffTheCarAndFastOnItAndTheMachineSitsOnTheSurface)
{
    CarPaintScratch* scratch = AddScratch("Scratch", 0.0f, 0.0f);
    StartCar();
    ExteriorScratchesPad* pad = ActivatePad(scratch);
    ASSERT_NE(pad, nullptr);
    const Engine::Quaternion resting = pad->_polisherEnd->localRotation();
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(pad->RotatingSpeed(), 30.0f) << "no finger: off the car";
    EXPECT_NE(pad->_polisherEnd->localRotation(), resting);
    const Vector3 at = scratch->transform()->position();
    // The finger is down from 0.05 to 1.55 s. The checks at 1.2 s see it on the car, and the last
    // one, at 1.7 s, sees it lifted.
    script->Drag(FingerFor(at), FingerFor(at), Engine::Time::time() + 0.05, 1.5);
    StepSeconds(1.2);
    EXPECT_FLOAT_EQ(pad->RotatingSpeed(), 220.0f);
    // The panel faces the camera: the pad hangs 0.1 in front of it, pointing into it.
    const Vector3 machine = pad->_polisher->position();
    // With the panel at 3 m the machine should hang at about 2.9. The dot product above 0.99
    // allows a tilt of roughly 8 degrees.
    EXPECT_NEAR(machine.z, Depth - 0.1f, 0.01f);
    EXPECT_NEAR(machine.x, at.x, 0.02f);
    EXPECT_GT(Vector3::Dot(pad->_polisher->forward(), Vector3::forward()), 0.99f);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(pad->RotatingSpeed(), 30.0f) << "the finger lifted";
}

TEST_F(ScratchesPadStageTest, AScriptedFingerFindsAndRubsAwayEachPickedScratchInTurn)
{
    // The scratches are over a metre apart, so a 0.12 scrub around one stays far outside the pad's
    // 0.2 reach of the others.
    AddScratch("Scratch_0", -0.55f, 0.45f);
    AddScratch("Scratch_1", 0.55f, 0.45f);
    AddScratch("Scratch_2", 0.0f, -0.45f);
    StartCar();
    // Bound as a reference so that later signals show in it; a copy would keep the count it had
    // here.
    int& removed = Fired<Detailing::Signals::ScratchRemovedSignal>();
    Engine::Random::InitState(11);
    auto* stage = MakeStage<RemoveScratchesSimpleState>();
    stage->OnEnterState(nullptr);
    const int picked = static_cast<int>(stage->Scratches().size());
    ASSERT_GE(picked, 2);
    ASSERT_LE(picked, 3);
    std::vector<std::pair<int, EStage>> steps;
    // The guard ends the test if the stage gets stuck. One pass may not finish a phase, so the
    // loop lays new touches until the stage moves on.
    for (int guard = 0; guard < 30 && !stage->Completed; ++guard) {
        if (stage->ShowingCompletedAnimation()) {
            ASSERT_TRUE(PlayUntil(*stage, [&] { return !stage->ShowingCompletedAnimation(); }, 600));
            continue;
        }
        // Only a change of scratch or phase is recorded, so two scrubs of the same scratch leave a
        // single Remove entry.
        if (steps.empty() || steps.back() != std::make_pair(stage->Current(), stage->Stage()))
            steps.emplace_back(stage->Current(), stage->Stage());
        // Progress stays at zero while scratches remain; finishing one of them earns no partial
        // progress.
        EXPECT_FLOAT_EQ(stage->Progress, 0.0f);
        CarPaintScratch* scratch = stage->CurrentScratch();
        if (stage->Stage() == EStage::Reveal) {
            EXPECT_TRUE(tools->LoadedTools().at(EToolController::ExteriorScratchesLamp)->gameObject()->activeSelf());
            HoldLamp(*stage, scratch->transform()->position(), 1.6);
        } else {
            EXPECT_TRUE(tools->LoadedTools().at(EToolController::ExteriorScratchesPad)->gameObject()->activeSelf());
            EXPECT_FALSE(tools->LoadedTools().at(EToolController::ExteriorScratchesLamp)->gameObject()->activeSelf());
            // Four strokes of 0.3 s rub for at most 1.2 s, about 0.6 of the visibility at 0.5 per
            // second, so a fully shown scratch takes more than one pass.
            PlayTouches(*stage, Scrub(scratch->transform()->position(), 0.12f, 4, 0.3));
        }
    }
    ASSERT_TRUE(stage->Completed);
    EXPECT_FLOAT_EQ(stage->Progress, 1.0f);
    EXPECT_EQ(removed, picked);
    // For two picked scratches this gives 0 Reveal, 0 Remove, 1 Reveal, 1 Remove: no scratch is
    // skipped or searched for twice.
    std::vector<std::pair<int, EStage>> expected;
    for (int i = 0; i < picked; ++i) {
        expected.emplace_back(i, EStage::Reveal);
        expected.emplace_back(i, EStage::Remove);
    }
    EXPECT_EQ(steps, expected);
    for (CarPaintScratch* scratch : stage->Scratches())
        EXPECT_FLOAT_EQ(scratch->Visibility, 0.0f);
    stage->OnLeaveState(nullptr);
    for (const auto& [controller, tool] : tools->LoadedTools())
        EXPECT_FALSE(tool->gameObject()->activeSelf()) << Detailing::Tools::ToString(controller);
}

TEST_F(ScratchesPadStageTest, TheLampFindsTheScratchOnlyWhenItShinesOnIt)
{
    CarPaintScratch* scratch = AddScratch("Scratch_0", -0.5f, 0.0f);
    AddScratch("Scratch_1", 0.5f, 0.0f);
    StartCar();
    auto* stage = MakeStage<RemoveScratchesSimpleState>();
    stage->OnEnterState(nullptr);
    CarPaintScratch* current = stage->CurrentScratch();
    ASSERT_NE(current, nullptr);
    // Either scratch may come first. This takes the one not being looked for, and relies on the
    // stage having picked both.
    CarPaintScratch* other = current == scratch ? stage->Scratches()[1] : scratch;
    HoldLamp(*stage, other->transform()->position(), 1.6);
    EXPECT_EQ(stage->Stage(), EStage::Reveal) << "the light was on the other scratch";
    EXPECT_FLOAT_EQ(current->Visibility, 0.0f);
    HoldLamp(*stage, current->transform()->position(), 1.6);
    EXPECT_EQ(stage->Stage(), EStage::Remove);
    EXPECT_GT(current->Visibility, 0.9f);
    EXPECT_FLOAT_EQ(body->ScratchesVisibility, current->Visibility) << "the body shows the scratch as far as it is found";
    stage->OnLeaveState(nullptr);
}

TEST_F(ScratchesPadStageTest, TheRingByTheFingerShowsHowFarTheScratchIsRubbedAway)
{
    bus.DeclareSignal<Core::Signals::PanelShowSignal>();
    bus.DeclareSignal<Core::Signals::PanelHideSignal>();
    // The canvas is switched on only after the panels are registered and the manager is bound and
    // injected. All of it comes before MakeStage, which injects the stage from the same container.
    Engine::GameObject* canvas = Engine::UiBuild::CanvasRoot("UI", nullptr, 0, false);
    auto* ui = canvas->AddComponent<UI::UIManager>();
    ui->SetPanelsToRegister(Content::DetailingHudTemplates());
    container.BindInstance(*ui);
    container.Inject(*ui);
    canvas->SetActive(true);
    AddScratch("Scratch_0", -0.5f, 0.0f);
    AddScratch("Scratch_1", 0.5f, 0.0f);
    StartCar();
    auto* stage = MakeStage<RemoveScratchesSimpleState>();
    stage->OnEnterState(nullptr);
    auto* stagePanel = ui->Get<UI::StageProgressPanel>(false);
    ASSERT_NE(stagePanel, nullptr);
    EXPECT_TRUE(stagePanel->gameObject()->activeInHierarchy());
    auto* ring = ui->Get<UI::ActionProgressPanel>(false);
    ASSERT_NE(ring, nullptr) << "loaded with the stage, though never shown before";
    CarPaintScratch* scratch = stage->CurrentScratch();
    HoldLamp(*stage, scratch->transform()->position(), 1.6);
    ASSERT_EQ(stage->Stage(), EStage::Remove);
    EXPECT_FALSE(ring->gameObject()->activeSelf()) << "the ring stays off in the reveal";
    const Vector3 at = scratch->transform()->position();
    const double from = Engine::Time::time() + 0.05;
    script->Drag(FingerFor(at - Vector3(0.12f, 0, 0)), FingerFor(at + Vector3(0.12f, 0, 0)), from, 0.8);
    // The finger is down from 0 to 0.8 s after `from`. At 0.6 s at most about 0.3 has been rubbed
    // away, so the ring is partly filled and the scratch unfinished; at 1.0 s the finger is up.
    PlayTouches(*stage, from + 0.6);
    EXPECT_TRUE(ring->gameObject()->activeSelf());
    EXPECT_GT(ring->Fill(), 0.0f);
    EXPECT_NEAR(ring->Fill(), 1.0f - scratch->Visibility, 1e-4f);
    PlayTouches(*stage, from + 1.0);
    EXPECT_FALSE(ring->gameObject()->activeSelf()) << "the finger lifted";
    stage->OnLeaveState(nullptr);
    EXPECT_FALSE(stagePanel->gameObject()->activeInHierarchy());
}

TEST_F(ScratchesPadStageTest, ACarWithoutScratchesCompletesAtOnceWithANote)
{
    StartCar();
    auto* stage = MakeStage<RemoveScratchesSimpleState>();
    stage->OnEnterState(nullptr);
    EXPECT_TRUE(stage->Completed);
    EXPECT_FLOAT_EQ(stage->Progress, 1.0f);
    EXPECT_TRUE(log().Contains("The car has no paint scratches; the stage is complete"));
    // A completed stage may still be updated, and must cope with having no current scratch.
    Frame(*stage, 3);
    EXPECT_EQ(stage->CurrentScratch(), nullptr);
    stage->OnLeaveState(nullptr);
}

TEST_F(ScratchesPadStageTest, LeavingEarlyHidesEveryPickedScratchAndDropsAPendingFinish)
{
    AddScratch("Scratch_0", -0.5f, 0.0f);
    AddScratch("Scratch_1", 0.5f, 0.0f);
    StartCar();
    int& removed = Fired<Detailing::Signals::ScratchRemovedSignal>();
    auto* stage = MakeStage<RemoveScratchesSimpleState>();
    stage->OnEnterState(nullptr);
    HoldLamp(*stage, stage->CurrentScratch()->transform()->position(), 1.6);
    ASSERT_EQ(stage->Stage(), EStage::Remove);
    // Setting the visibility to zero stands in for the rubbing. One frame lets the stage notice
    // and start its completed animation, and leaving then falls in the middle of it.
    stage->CurrentScratch()->Visibility = 0.0f;
    Frame(*stage);
    ASSERT_TRUE(stage->ShowingCompletedAnimation());
    stage->OnLeaveState(nullptr);
    for (CarPaintScratch* scratch : stage->Scratches())
        EXPECT_FLOAT_EQ(scratch->Visibility, 0.0f);
    EXPECT_FLOAT_EQ(body->ScratchesVisibility, 0.0f);
    // The world runs on without the stage being updated, so a finish left waiting on a timer would
    // show up here. The one removal was signalled before leaving and must not be repeated.
    StepSeconds(3.0);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(stage->Current(), 0) << "the next scratch does not come after leaving";
    EXPECT_FALSE(stage->Completed);
}

} // namespace
} // namespace PaintworkStageTesting
