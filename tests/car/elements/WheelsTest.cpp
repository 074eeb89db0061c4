/*
 * Checks a car's wheels: the rim's dirt, wetness and mud mask, the fender mud beside it, and the
 * completion effect. A test sets the job's wheel stage, adds a wheel and starts the car, because
 * the starting state is taken from the job at that moment. The mud ratio takes a longer path:
 * measuring is switched on, a brush stroke changes the mask, the calculator counts it some frames
 * later, and only then does the rim report a ratio above 0. Tests that need no job just activate
 * the root object.
 */
#include "car/elements/CarFenderMud.h"
#include "car/elements/CarWheel.h"
#include "car/elements/CarWheelRim.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/car/coverage/CoverageFixture.h"
#include "tests/car/elements/ElementsFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Cars::CarElements::CarFenderMud;
using Cars::CarElements::CarWheel;
using Cars::CarElements::CarWheelRim;

class WheelsTest : public ElementsTesting::ElementsFixture {
protected:
    // A wheel with a rim (a quad whose UV island covers uWidth of the mud mask) and fender mud.
    void AddWheel(float uWidth = 0.5f, bool withMud = true)
    {
        auto* wheelObject = Create("Wheel_FL", root->transform());
        auto* rimObject = MeshObject("Rim_FL", CoverageTesting::PartialQuad(uWidth), wheelObject->transform());
        rim = rimObject->AddComponent<CarWheelRim>();
        rim->GetMeshRenderer();
        if (withMud) {
            auto* mudObject = MeshObject("FenderMud_FL", CoverageTesting::PartialQuad(1.0f));
            mud = mudObject->AddComponent<CarFenderMud>();
            mud->SetMeshRenderer(mudObject->GetComponent<Engine::MeshRenderer>());
        }
        wheel = wheelObject->AddComponent<CarWheel>();
        // The wheel passes work on to both parts, so they must exist before it is set up.
        wheel->Set(rim, mud);
    }

    void PendingWheels() { job->CleanWheels = Career::TaskState{true, false}; }

    // Switches the mud measurement on, brushes once and waits for the count.
    void MeasureAfterBrushing(const Engine::Vector3& at, float radius)
    {
        // Switching the measurement resets the ratio, so it has to happen before the stroke.
        rim->SetMudCalculations(true);
        Paint(Core::AppConstants::PaintableGroupCarWheelRimMudMask, Engine::Color(0, 0, 0, 1), at, radius);
        // The ratio stays at 0 until a count arrives, so any value above 0 ends the wait.
        // ASSERT_TRUE returns from the function it stands in, which is why this helper returns
        // void.
        ASSERT_TRUE(RunUntil([&] { return rim->GetMudRatio() > 0.0f; }, 300));
    }

    CarWheelRim* rim = nullptr;
    CarFenderMud* mud = nullptr;
    CarWheel* wheel = nullptr;
};

// A stage that is absent and one that is completed must give the same wheel, so one test covers
// both.
class WheelStageNotPendingTest : public WheelsTest, public testing::WithParamInterface<Career::TaskState> {};

TEST_P(WheelStageNotPendingTest, StartsTheRimCleanWithTheMudHidden)
{
    job->CleanWheels = GetParam();
    AddWheel();
    StartCar();
    EXPECT_EQ(rim->GetDirtLevel(), 0.0f);
    EXPECT_EQ(rim->GetWetLevel(), 0.0f);
    EXPECT_EQ(rim->GetMudRatio(), 0.0f);
    EXPECT_FALSE(mud->gameObject()->activeSelf());
    EXPECT_EQ(calculator->entries().size(), 0u); // neither filled nor measured
}

INSTANTIATE_TEST_SUITE_P(NotInTheJobOrDone, WheelStageNotPendingTest,
                         testing::Values(Career::TaskState{false, false}, Career::TaskState{true, true}));

TEST_F(WheelsTest, APendingWheelStageStartsTheRimDirtyAndDryWithItsMudMaskFull)
{
    PendingWheels();
    // Half the mask's width is covered by the rim's UV island, which is where the maximum ratio of
    // about 0.5 below comes from.
    AddWheel(0.5f);
    StartCar();
    EXPECT_EQ(rim->GetDirtLevel(), 1.0f);
    EXPECT_EQ(rim->GetWetLevel(), 0.0f);
    ASSERT_NE(rim->material(), nullptr);
    EXPECT_NE(rim->material(), rimMaterial); // its own copy
    EXPECT_EQ(rim->material()->GetFloat("DirtLevel"), 1.0f);
    EXPECT_EQ(rim->material()->GetFloat("WetLevel"), 0.0f);
    // The levels are written to the copy only; the shared material must not even gain the
    // property.
    EXPECT_EQ(rimMaterial->HasProperty("DirtLevel"), false);
    EXPECT_EQ(rim->mudMask()->Width, 64);
    // The tolerance is a little more than one column of the mask, 1/64 or about 0.016, since the
    // island's edge may fall either side of a texel.
    EXPECT_NEAR(rim->mudMaskMaxRatio(), 0.5f, 0.02f);
    // A pending rim has its mask registered with the calculator, while a clean one has no entry at
    // all.
    EXPECT_EQ(calculator->entries().size(), 1u);

    // Nothing until the stage switches the measurement on and a count arrives.
    EXPECT_EQ(rim->GetMudRatio(), 0.0f);
    StepSeconds(2.0);
    EXPECT_EQ(rim->GetMudRatio(), 0.0f);
}

TEST_F(WheelsTest, BrushingTheHolesMovesTheMudRatioFromNoneTowardsAll)
{
    PendingWheels();
    AddWheel(1.0f);
    StartCar();
    const Engine::Vector3 centre = rim->transform()->position();
    // A small stroke off to one side, so that the first count is clearly partial.
    MeasureAfterBrushing(centre + Engine::Vector3(-0.4f, 0, 0), 0.15f);
    const float some = rim->GetMudRatio();
    EXPECT_GT(some, 0.0f);
    EXPECT_LT(some, 0.5f);

    // A radius of 2 covers the whole rim. The ratio is measured against what the rim can reach, so
    // brushing all of that must give exactly 1.
    Paint(Core::AppConstants::PaintableGroupCarWheelRimMudMask, Engine::Color(0, 0, 0, 1), centre, 2.0f);
    ASSERT_TRUE(RunUntil([&] { return rim->GetMudRatio() > 0.99f; }, 300));
    EXPECT_FLOAT_EQ(rim->GetMudRatio(), 1.0f);

    // A switch forgets the result until the next count.
    rim->SetMudCalculations(false);
    EXPECT_EQ(rim->GetMudRatio(), 0.0f);
}

TEST_F(WheelsTest, DirtAndWetLevelsKeepTheirBoundsAndWetNeverOutlastsDirt)
{
    PendingWheels();
    AddWheel();
    StartCar();
    rim->AddWetness(0.7f);
    // Dirt goes from 1 to 0.4 and pulls the wetness of 0.7 down with it to 0.4.
    rim->RemoveDirt(0.6f);
    EXPECT_NEAR(rim->GetDirtLevel(), 0.4f, 1e-6f);
    EXPECT_NEAR(rim->GetWetLevel(), 0.4f, 1e-6f);
    EXPECT_NEAR(rim->material()->GetFloat("WetLevel"), 0.4f, 1e-6f);

    // Adding wetness is bounded by 1 and not by the dirt, which is still 0.4 here.
    rim->AddWetness(5.0f);
    EXPECT_EQ(rim->GetWetLevel(), 1.0f);
    rim->RemoveWetness(5.0f);
    EXPECT_EQ(rim->GetWetLevel(), 0.0f);
    rim->RemoveDirt(5.0f);
    EXPECT_EQ(rim->GetDirtLevel(), 0.0f);
    // A negative amount adds dirt, held at 1.
    rim->RemoveDirt(-5.0f);
    EXPECT_EQ(rim->GetDirtLevel(), 1.0f);

    // Cleaning through the wheel must reach both the rim's level and its material.
    wheel->ForceClean();
    EXPECT_EQ(rim->GetDirtLevel(), 0.0f);
    EXPECT_EQ(rim->material()->GetFloat("DirtLevel"), 0.0f);
}

TEST_F(WheelsTest, ARimWithoutItsFenderGameLogsOnceHidesTheMudAndStillCleans)
{
    PendingWheels();
    AddWheel();
    StartCar();
    // The count of exactly one matters: the rim must not repeat the error.
    EXPECT_EQ(ErrorsWith("FenderCleaningMiniGame is not set on CarWheelRim on: car"), 1);
    EXPECT_FALSE(mud->gameObject()->activeSelf());
    // HasMud is still true although the mud object is switched off, so the two must not be taken
    // for the same thing.
    EXPECT_TRUE(wheel->HasMud());
    rim->RemoveDirt(0.5f);
    EXPECT_EQ(rim->GetDirtLevel(), 0.5f);
    wheel->RemoveMud();
    // A stroke of 0.1 could not clear the mask by itself; it is there to make a count arrive.
    MeasureAfterBrushing(rim->transform()->position(), 0.1f);
    EXPECT_FLOAT_EQ(rim->GetMudRatio(), 1.0f); // cleared before the brush
}

TEST_F(WheelsTest, AMudMaskTheRimCannotReachCountsAsBrushedWithoutDividingByZero)
{
    PendingWheels();
    AddWheel(0.0f); // a UV island of no width: no texel is reachable
    StartCar();
    EXPECT_EQ(rim->mudMaskMaxRatio(), 0.0f);
    rim->SetMudCalculations(true);
    // A brush reaches no texel of it either: the count is asked for as a stroke would.
    calculator->entries().front()->OnModifiedCount = 1;
    // The wait compares with != because NaN differs from 0 too: a division by zero would end the
    // wait and fail on the next line, not run into the limit.
    ASSERT_TRUE(RunUntil([&] { return rim->GetMudRatio() != 0.0f; }, 300));
    EXPECT_EQ(rim->GetMudRatio(), 1.0f); // complete, not NaN
    EXPECT_EQ(rim->GetMudRatio(), 1.0f);
    // The ratio has been read several times by now, so this shows that the warning is not logged
    // for each read.
    EXPECT_EQ(log().Count(Engine::LogLevel::Warning), 1);
}

TEST_F(WheelsTest, ADestroyedRimLeavesTheCalculator)
{
    PendingWheels();
    AddWheel();
    StartCar();
    ASSERT_EQ(calculator->entries().size(), 1u);
    // DestroyImmediate takes effect within the call, so the entry must be gone without another
    // frame. A leftover entry would refer to a dead rim.
    Engine::DestroyImmediate(rim->gameObject());
    EXPECT_EQ(calculator->entries().size(), 0u);
}

TEST_F(WheelsTest, CompletionRunsEveryCallbackWhenTheEffectEndsAndNoneOnceStopped)
{
    AddWheel();
    auto* effect = Create("Effect", rim->transform())->AddComponent<Engine::ParticleSystem>();
    effect->main.duration = 0.3f;
    effect->main.startLifetime = {0.2f, 0.2f};
    // Looping on purpose: such an effect would never end, so PlayCompleted has to switch the loop
    // off. It then lasts about 0.5 seconds, 0.3 of emission plus a particle life of 0.2.
    effect->main.loop = true;
    rim->SetCompletedEffect(effect);
    StartCar();

    int finished = 0;
    rim->PlayCompleted([&] { ++finished; });
    // Asked for through the wheel while the first is still waiting: the second callback must join
    // the first, not replace it.
    wheel->PlayCompleted([&] { ++finished; });
    EXPECT_FALSE(effect->main.loop);
    EXPECT_TRUE(effect->isPlaying());
    ASSERT_TRUE(RunUntil([&] { return finished == 2; }, 300));

    rim->PlayCompleted([&] { ++finished; });
    rim->StopCompleted();
    // Twice the length of the effect, so a callback that survived the stop would have run by now.
    StepSeconds(1.0);
    EXPECT_EQ(finished, 2);
}

TEST_F(WheelsTest, WithoutAnEffectTheCompletionCallbackRunsAtOnce)
{
    AddWheel();
    StartCar();
    bool finished = false;
    rim->PlayCompleted([&] { finished = true; });
    EXPECT_TRUE(finished);
    EXPECT_TRUE(log().Contains("Completed Effect is not set!"));
}

TEST_F(WheelsTest, GeneratedCleaningSpotsLieOnACircleAcrossTheSpotDirection)
{
    AddWheel(1.0f);
    root->SetActive(true);
    ASSERT_TRUE(rim->GenerateMudCleaningSpots());
    ASSERT_EQ(rim->RimHoles().size(), 6u);
    const Engine::Vector3 centre = rim->MeshRenderer()->bounds().center;
    const Engine::Vector3 direction(0, 0, 1);
    // For each spot: it is 0.125 from the centre, lies in the plane across the direction, faces
    // along it, and is 360 / 6 = 60 degrees from the next. The modulo compares the last spot with
    // the first and so closes the circle.
    for (std::size_t i = 0; i < 6; ++i) {
        const Engine::Vector3 offset = rim->RimHoles()[i]->position() - centre;
        EXPECT_NEAR(offset.magnitude(), 0.125f, 1e-4f);
        EXPECT_NEAR(Engine::Vector3::Dot(offset, direction), 0.0f, 1e-4f);
        const Engine::Vector3 next = rim->RimHoles()[(i + 1) % 6]->position() - centre;
        EXPECT_NEAR(Engine::Vector3::Angle(offset, next), 60.0f, 0.05f);
        EXPECT_NEAR(Engine::Vector3::Dot(rim->RimHoles()[i]->forward(), direction), 1.0f, 1e-4f);
    }
    // A radius of 0 would put all the spots on the centre, so it is refused with an error.
    rim->SetHolesGenerator(0.0f, 6, direction);
    EXPECT_FALSE(rim->GenerateMudCleaningSpots());
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "CleaningSpotsGeneratorRadius must be greater than 0f"));
}

TEST_F(WheelsTest, TheWheelBindsItsMudAndItselfForItsSubtree)
{
    AddWheel();
    StartCar();
    // A child of the car's container, so the wheel's bindings apply to its own subtree only.
    Engine::DiContainer wheelContainer(carContainer.get());
    wheel->InstallBindings(wheelContainer);
    wheelContainer.Start();
    EXPECT_EQ(wheelContainer.Resolve<CarFenderMud>(), mud);
    EXPECT_EQ(wheelContainer.Resolve<CarWheel>(), wheel);
}

TEST_F(WheelsTest, FenderMudStartsUnwipedAndTakesHowFarEachSideWasWiped)
{
    AddWheel();
    root->SetActive(true);
    auto material = mud->meshRenderer()->material();
    EXPECT_EQ(material->GetFloat("LeftToRightMask"), 0.0f);
    EXPECT_EQ(material->GetFloat("RightToLeftMask"), 0.0f);
    const float wipeAt = 0.75f; // a quarter of a right-to-left wipe
    // The mask takes the part already wiped: the wipe runs from 1 down to 0, so at 0.75 it is
    // 0.25. The other direction must stay as it was.
    mud->SetRightToLeftMask(1.0f - wipeAt);
    EXPECT_FLOAT_EQ(material->GetFloat("RightToLeftMask"), 0.25f);
    EXPECT_EQ(material->GetFloat("LeftToRightMask"), 0.0f);
}

} // namespace
