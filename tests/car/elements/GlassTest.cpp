/*
 * Runs the glass parts of a car, lamps, mirrors and panes, through a small test car and checks the
 * levels they report. A test first sets stage states on the job and adds its elements, and only
 * then calls StartCar, because the elements take their starting levels from the job. After that it
 * acts on the elements and reads back getters and material properties. Lamps and mirrors change
 * their levels at once, while a pane's shares come from counting a painted mask over several
 * frames, so those tests run frames until a measurement arrives.
 */
#include "car/coverage/CarPaintableMaskRatioCalculator.h"
#include "car/elements/CarLight.h"
#include "car/elements/CarMirror.h"
#include "car/elements/CarWindow.h"
#include "car/masks/MaskInfo.h"
#include "engine/core/Transform.h"
#include "engine/paint/PaintableTexture.h"
#include "tests/car/coverage/CoverageFixture.h"
#include "tests/car/elements/ElementsFixture.h"

#include <gtest/gtest.h>

namespace {

using Career::TaskState;
using Cars::CarElements::CarLight;
using Cars::CarElements::CarMirror;
using Cars::CarElements::CarWindow;
using Core::AppConstants;

// First flag: the stage belongs to the job; second flag: it is already done. So {true, true} is a
// finished stage and {false, false} one the job doesn't have.
constexpr TaskState Pending{true, false};

class GlassTest : public ElementsTesting::ElementsFixture {
protected:
    CarLight* AddLight(const std::string& name)
    {
        // Two material slots with the lamp on the second, index 1, so that a lamp writing its
        // material to slot 0 would be noticed.
        auto* go = MeshObject(name, ElementsTesting::QuadRow(2, 1.0f));
        auto* light = go->AddComponent<CarLight>();
        light->SetMeshRenderer(go->GetComponent<Engine::MeshRenderer>(), 1);
        return light;
    }
    CarMirror* AddMirror()
    {
        auto* go = MeshObject("Mirror_L", ElementsTesting::QuadRow(2, 1.0f));
        auto* mirror = go->AddComponent<CarMirror>();
        mirror->SetMeshRenderer(go->GetComponent<Engine::MeshRenderer>(), 1);
        return mirror;
    }
    // A pane whose UV island covers uWidth of its masks; at x along the row.
    CarWindow* AddWindow(const std::string& name, float uWidth = 1.0f, float x = 0.0f)
    {
        auto* go = MeshObject(name, CoverageTesting::PartialQuad(uWidth));
        go->transform()->SetPosition({x, 0, 0});
        auto* window = go->AddComponent<CarWindow>();
        window->SetMeshRenderer(go->GetComponent<Engine::MeshRenderer>(), 0);
        return window;
    }
    Engine::GameObject* AddDecal(CarWindow& window)
    {
        auto* decal = Create("CrackDecal", window.transform());
        // Replaces the whole list, so the pane has exactly this one decal and crackDecals()[0] is
        // the object returned here.
        window.SetCrackDecals({decal});
        return decal;
    }
    // Measurements on and a stroke that changes nothing (a mask is measured once painted),
    // then frames until the measurement arrives.
    void Measure(CarWindow& window, bool wet)
    {
        if (wet)
            window.SetWindowWetnessCalculations(true);
        else
            window.SetWindowDirtCalculations(true);
        // The mask decides which paint group the stroke goes to, so wet and dirt measurements
        // don't start each other.
        const auto& mask = wet ? window.wetMask() : window.dirtMask();
        Paint(mask->PaintGroup, Engine::Color(1, 1, 1, 1), window.transform()->position(), 0.05f);
        // ASSERT macros need a function returning void, and on failure they leave only Measure:
        // the calling test goes on to its next line.
        ASSERT_TRUE(RunUntil([&] { return mask->CalculationsActive; }, 300));
    }
};

// -- lamps

struct LightStart {
    // The mirror tests use this struct too: there Lights is given to the mirrors' stage and Matte
    // is the expected dirt level.
    TaskState Lights;
    float Matte;
};

class LightStartTest : public GlassTest, public testing::WithParamInterface<LightStart> {};

TEST_P(LightStartTest, StartsMatteOnlyWhenTheLightsStageIsPending)
{
    // Must come before StartCar, which is when the lamp takes its matte level from the stage.
    job->CleanLights = GetParam().Lights;
    CarLight* light = AddLight("HeadLight_L");
    StartCar();
    EXPECT_EQ(light->GetMattedRatio(), GetParam().Matte);
    EXPECT_EQ(light->GetWetLevel(), 0.0f);
    ASSERT_NE(light->material(), nullptr);
    EXPECT_NE(light->material(), lightMaterial); // its own copy
    // The copy has to sit in the renderer's slot as well; otherwise the levels written to it would
    // never be drawn.
    EXPECT_EQ(light->gameObject()->GetComponent<Engine::MeshRenderer>()->sharedMaterials()[1], light->material());
    EXPECT_EQ(light->material()->GetFloat("MattedLevel"), GetParam().Matte);
    EXPECT_EQ(light->material()->GetColor("BaseColor"), Engine::Color(1.0f, 1.0f, 1.0f, 0.5f));
}

// Only the pending stage gives 1. A finished stage and one outside the job both start at 0.
INSTANTIATE_TEST_SUITE_P(Stages, LightStartTest,
                         testing::Values(LightStart{Pending, 1.0f}, LightStart{{true, true}, 0.0f},
                                         LightStart{{false, false}, 0.0f}));

// Removing Amount from a lamp at level Start should leave it at End.
struct LevelStep {
    float Start;
    float Amount;
    float End;
};

class LightMatteTest : public GlassTest, public testing::WithParamInterface<LevelStep> {};

TEST_P(LightMatteTest, RemoveMatteClampsToTheUnitRange)
{
    job->CleanLights = Pending;
    CarLight* light = AddLight("HeadLight_L");
    StartCar();
    // A pending lamp starts at 1, so taking off 1 - Start brings it to Start: for 0.5 it removes
    // 0.5, for 1.0 it removes nothing.
    light->RemoveMatte(1.0f - GetParam().Start);
    light->RemoveMatte(GetParam().Amount);
    EXPECT_FLOAT_EQ(light->GetMattedRatio(), GetParam().End);
    EXPECT_FLOAT_EQ(light->material()->GetFloat("MattedLevel"), GetParam().End);
}

// In turn: 1 - 0.25 = 0.75; 0.5 - 2 = -1.5, held at 0; a negative amount adds matte, 0.5 + 0.25 =
// 0.75; and 0.5 + 3 = 3.5, held at 1.
INSTANTIATE_TEST_SUITE_P(Amounts, LightMatteTest,
                         testing::Values(LevelStep{1.0f, 0.25f, 0.75f}, LevelStep{0.5f, 2.0f, 0.0f},
                                         LevelStep{0.5f, -0.25f, 0.75f}, LevelStep{0.5f, -3.0f, 1.0f}));

TEST_F(GlassTest, ALampActsAloneAndItsMattedCalculationsSwitchNothing)
{
    job->CleanLights = Pending;
    CarLight* main = AddLight("HeadLight_L");
    CarLight* connected = AddLight("FogLight_L");
    main->SetConnectedLights({connected});
    StartCar();
    // Switching this on must leave the calls below working just as they do without it.
    main->SetMattedCalculations(true);
    main->RemoveMatte(0.4f);
    main->AddWetness(0.7f);
    // 0.7 + 0.7 = 1.4 is held at 1. The clamped value is exact, so it is compared with EXPECT_EQ,
    // while 1 - 0.4 needs the float tolerance.
    main->AddWetness(0.7f);
    EXPECT_FLOAT_EQ(main->GetMattedRatio(), 0.6f);
    EXPECT_EQ(main->GetWetLevel(), 1.0f);
    EXPECT_EQ(main->material()->GetFloat("Wet_Level"), 1.0f);
    // The connected lamp keeps its starting levels: unlike a main window, a main lamp passes
    // nothing on.
    EXPECT_EQ(connected->GetMattedRatio(), 1.0f);
    EXPECT_EQ(connected->GetWetLevel(), 0.0f);
    ASSERT_EQ(main->ConnectedLights().size(), 1u);
    // The car keeps only the main lamp.
    ASSERT_EQ(car->CarLights.size(), 1u);
    EXPECT_EQ(car->CarLights[0], main);
    // Clears the wetness along with the matte, not the matte alone.
    main->ForceCleanLight();
    EXPECT_EQ(main->GetMattedRatio(), 0.0f);
    EXPECT_EQ(main->GetWetLevel(), 0.0f);
}

// -- mirrors

class MirrorStartTest : public GlassTest, public testing::WithParamInterface<LightStart> {};

TEST_P(MirrorStartTest, StartsDirtyOnlyWhenTheMirrorsStageIsPending)
{
    // The Lights field carries the mirrors' stage here.
    job->CleanMirrors = GetParam().Lights;
    CarMirror* mirror = AddMirror();
    StartCar();
    EXPECT_EQ(mirror->GetDirtLevel(), GetParam().Matte);
    EXPECT_EQ(mirror->GetWetLevel(), 0.0f);
    ASSERT_NE(mirror->material(), nullptr);
    EXPECT_NE(mirror->material(), mirrorMaterial);
    EXPECT_EQ(mirror->material()->GetFloat("DirtLevel"), GetParam().Matte);
}

INSTANTIATE_TEST_SUITE_P(Stages, MirrorStartTest,
                         testing::Values(LightStart{Pending, 1.0f}, LightStart{{true, true}, 0.0f},
                                         LightStart{{false, false}, 0.0f}));

TEST_F(GlassTest, MirrorLevelsStopAtTheirEnds)
{
    job->CleanMirrors = Pending;
    CarMirror* mirror = AddMirror();
    StartCar();
    // 1 - 5 = -4 is held at 0, and the two wettings below, 0.8 + 0.8 = 1.6, are held at 1.
    mirror->RemoveDirt(5.0f);
    mirror->AddWetness(0.8f);
    mirror->AddWetness(0.8f);
    EXPECT_EQ(mirror->GetDirtLevel(), 0.0f);
    EXPECT_EQ(mirror->GetWetLevel(), 1.0f);
    // The mirror's property is WetLevel, whereas the lamp's is Wet_Level; the two names can't be
    // swapped.
    EXPECT_EQ(mirror->material()->GetFloat("WetLevel"), 1.0f);
    mirror->ForceCleanMirror();
    EXPECT_EQ(mirror->GetWetLevel(), 0.0f);
}

TEST_F(GlassTest, AMirrorIsFramedAtItsBoundsCentrePlusTheRotatedCentreOffset)
{
    CarMirror* mirror = AddMirror();
    // A quarter turn about Y takes local +Z to world +X, so the offset (0, 0, 1) must show up as
    // +1 in x and leave y and z alone. An offset added without the rotation would land in z.
    mirror->transform()->SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    mirror->SetCenterOffset({0, 0, 1});
    StartCar();
    const Engine::Vector3 centre = mirror->MeshRenderer()->bounds().center;
    const Engine::Vector3 framed = mirror->GetWorldCenter();
    EXPECT_NEAR(framed.x, centre.x + 1.0f, 1e-4f);
    EXPECT_NEAR(framed.y, centre.y, 1e-4f);
    EXPECT_NEAR(framed.z, centre.z, 1e-4f);
}

// -- windows

struct WindowStart {
    // Windows and Replace are the job's stages; Dirty and NeedReplacement are what the pane should
    // show. A pane needs replacement only when the replace stage is in the job and it has a crack
    // decal: the last row has the stage but no decal and expects false.
    TaskState Windows;
    TaskState Replace;
    bool WithDecal;
    bool Dirty;
    bool NeedReplacement;
};

class WindowStartTest : public GlassTest, public testing::WithParamInterface<WindowStart> {};

TEST_P(WindowStartTest, StartsDirtyAndCrackedByTheJob)
{
    const WindowStart& c = GetParam();
    job->CleanWindows = c.Windows;
    job->ReplaceWindow = c.Replace;
    CarWindow* window = AddWindow("Windscreen");
    Engine::GameObject* decal = c.WithDecal ? AddDecal(*window) : nullptr;
    StartCar();
    EXPECT_EQ(window->NeedReplacement(), c.NeedReplacement);
    if (decal)
        EXPECT_EQ(decal->activeSelf(), c.Replace.Enable);
    EXPECT_EQ(window->dirtMask()->Texture->Width, 64);
    // A dirty pane puts two entries into the calculator and a clean one none. The count holds
    // because this pane is the only element on the car.
    EXPECT_EQ(calculator->entries().size(), c.Dirty ? 2u : 0u);
    EXPECT_EQ(window->material()->GetFloat("_HighlightVisibility"), 0.0f);
    // Nothing measured yet: both shares read 0, pending or not.
    EXPECT_EQ(window->GetWindowDirtRatio(), 0.0f);
    EXPECT_EQ(window->GetWetnessRatio(), 0.0f);
    // No measurement was switched on and nothing was painted, so time alone must not bring a
    // share.
    StepSeconds(0.5);
    EXPECT_EQ(window->GetWindowDirtRatio(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, WindowStartTest,
    testing::Values(WindowStart{Pending, {false, false}, true, true, false}, WindowStart{{true, true}, {false, false}, true, false, false},
                    WindowStart{{false, false}, Pending, true, false, true},
                    // A replaced pane is cracked again when the car is loaded.
                    WindowStart{{false, false}, {true, true}, true, false, true},
                    WindowStart{Pending, Pending, false, true, false}));

TEST_F(GlassTest, AMeasuredWindowReadsItsCleanedShareAndDropsToZeroWhenSwitched)
{
    job->CleanWindows = Pending;
    CarWindow* window = AddWindow("Windscreen");
    StartCar();
    Measure(*window, false);
    EXPECT_NEAR(window->GetWindowDirtRatio(), 0.0f, 0.02f); // all dirt still there
    // Clears the mask; the black stroke after it changes nothing more but gets the mask counted
    // again. The share is the cleaned part, so it climbs from 0 towards 1.
    window->RemoveWindowDirt();
    Paint(AppConstants::PaintableGroupCarWindowDirtMask, Engine::Color(0, 0, 0, 1), window->transform()->position(), 0.05f);
    ASSERT_TRUE(RunUntil([&] { return window->GetWindowDirtRatio() > 0.98f; }, 300));
    // The measurement was already on. Setting it again still throws the old result away, so the
    // share falls from about 1 to 0 until the next count.
    window->SetWindowDirtCalculations(true);
    EXPECT_EQ(window->GetWindowDirtRatio(), 0.0f);
}

TEST_F(GlassTest, TheWetShareRisesWhereTheWetMaskIsPaintedAndTheHighlightShows)
{
    job->CleanWindows = Pending;
    CarWindow* window = AddWindow("Windscreen");
    StartCar();
    Measure(*window, true);
    EXPECT_NEAR(window->GetWetnessRatio(), 0.0f, 0.02f);
    // The highlight is written to the material frame by frame, so one more frame makes sure the
    // value is there.
    Step();
    EXPECT_EQ(window->material()->GetFloat("_HighlightVisibility"), 1.0f);
    // In the wet mask white is dry and black is wet, so the black stroke agrees with a fully wet
    // pane and only triggers the count.
    window->SetFullWet();
    Paint(AppConstants::PaintableGroupCarWindowWetMask, Engine::Color(0, 0, 0, 1), window->transform()->position(), 0.05f);
    ASSERT_TRUE(RunUntil([&] { return window->GetWetnessRatio() > 0.98f; }, 300));
    window->SetWindowWetnessCalculations(false);
    Step();
    // Switching the highlight off stops the writes only.
    EXPECT_EQ(window->material()->GetFloat("_HighlightVisibility"), 1.0f);
}

TEST_F(GlassTest, AMainWindowAveragesOverItsConnectedWindowsCountingUnmeasuredOnesAsZero)
{
    job->CleanWindows = Pending;
    CarWindow* main = AddWindow("SideWindow_RL", 1.0f, 0.0f);
    CarWindow* a = AddWindow("SideWindow_QL", 1.0f, 2.0f);
    CarWindow* b = AddWindow("SideWindow_QL2", 1.0f, 4.0f);
    main->SetConnectedWindows({a, b});
    StartCar();
    // The car lists only the main pane; the other two are reached through it.
    ASSERT_EQ(car->Windows.size(), 1u);
    main->RemoveWindowDirt(); // and the connected ones
    main->SetWindowDirtCalculations(true);
    for (CarWindow* w : {main, a, b})
        Paint(AppConstants::PaintableGroupCarWindowDirtMask, Engine::Color(0, 0, 0, 1), w->transform()->position(), 0.05f);
    // An unmeasured pane adds 0, so two clean panes out of three give only 0.67. Passing 0.98
    // proves that the calls on the main pane reached all three.
    ASSERT_TRUE(RunUntil([&] { return main->GetWindowDirtRatio() > 0.98f; }, 300));
    // Only the main one measured again: (own + 0 + 0) / 3.
    a->SetWindowDirtCalculations(false);
    b->SetWindowDirtCalculations(false);
    // Has to come before the two lines below, because switching drops any measurement. They then
    // write one by hand: no dirt left, an own share of 1.
    main->SetWindowDirtCalculations(true);
    main->dirtMask()->CalculationsActive = true;
    main->dirtMask()->RatioR = 0.0f;
    EXPECT_NEAR(main->GetWindowDirtRatio(), 1.0f / 3.0f, 1e-5f);
}

TEST_F(GlassTest, AWindowItsMaskCannotReachCountsAsDoneAndLogsOnce)
{
    job->CleanWindows = Pending;
    // A UV island of zero width covers no texel of the masks, so the largest reachable ratio is 0.
    CarWindow* window = AddWindow("Windscreen", 0.0f);
    StartCar();
    EXPECT_EQ(window->dirtMask()->MaxRatio, 0.0f);
    window->SetWindowDirtCalculations(true);
    EXPECT_EQ(window->GetWindowDirtRatio(), 1.0f);
    // Read twice on purpose: the answer stays 1, but the warning may appear only once. The check
    // below looks for part of its text, so rewording the message breaks it.
    EXPECT_EQ(window->GetWindowDirtRatio(), 1.0f);
    const auto warnings = log().Lines(Engine::LogLevel::Warning);
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                            [](const std::string& l) { return l.find("reaches no texel") != std::string::npos; }),
              1);
}

TEST_F(GlassTest, ShatteringCutsEighteenShardsThatFlyAndGoWhileThePaneStaysHidden)
{
    job->ReplaceWindow = Pending;
    CarWindow* window = AddWindow("Windscreen");
    Engine::GameObject* decal = AddDecal(*window);
    StartCar();
    bool finished = false;
    window->ShatterWindow([&] { finished = true; });
    EXPECT_FALSE(decal->activeSelf());
    // Kept as a copy, since the pane's own list is expected to be empty by the end.
    const std::vector<Engine::GameObject*> shards = window->Shards();
    EXPECT_EQ(shards.size(), 18u);
    for (Engine::GameObject* shard : shards)
        EXPECT_EQ(shard->layer(), AppConstants::CollideWithDefaultOnlyLayerIndex);
    EXPECT_TRUE(window->gameObject()->activeSelf());
    // Only the renderer is switched off; the pane's object stays active throughout.
    EXPECT_FALSE(window->MeshRenderer()->enabled());
    // The callback is due between 0.9 and 1.1 s, and the shards must be gone by 1.6 s.
    StepSeconds(0.9);
    EXPECT_FALSE(finished);
    StepSeconds(0.2);
    EXPECT_TRUE(finished);
    StepSeconds(0.5);
    EXPECT_TRUE(window->Shards().empty());
    EXPECT_TRUE(window->gameObject()->activeSelf());
}

TEST_F(GlassTest, ANewPaneDropsFromFiveUnitsAboveAndIsInPlaceAfterHalfASecond)
{
    job->ReplaceWindow = Pending;
    CarWindow* window = AddWindow("Windscreen");
    AddDecal(*window);
    StartCar();
    // An empty callback is allowed.
    window->ShatterWindow({});
    StepSeconds(1.1);
    // Must be read before InsertNewWindow, which lifts the pane 5 units at once.
    const Engine::Vector3 place = window->transform()->position();
    bool finished = false;
    window->InsertNewWindow([&] { finished = true; });
    EXPECT_TRUE(window->MeshRenderer()->enabled());
    EXPECT_NEAR(window->transform()->position().y, place.y + 5.0f, 1e-4f);
    // The pane has landed by 0.55 s, but its callback comes later, by 1.05 s.
    StepSeconds(0.55);
    EXPECT_NEAR(window->transform()->position().y, place.y, 1e-3f);
    EXPECT_FALSE(finished);
    StepSeconds(0.5);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(window->NeedReplacement()); // insertion changes neither the flag nor the decals
    EXPECT_FALSE(window->crackDecals()[0]->activeSelf());
}

TEST_F(GlassTest, CallbacksOfADestroyedWindowNeverRun)
{
    job->ReplaceWindow = Pending;
    CarWindow* window = AddWindow("Windscreen");
    AddDecal(*window);
    StartCar();
    bool finished = false;
    window->ShatterWindow([&] { finished = true; });
    // Destroyed while the callback is still to come; 1.5 s is well past the time it would have
    // run.
    Engine::Destroy(window->gameObject());
    StepSeconds(1.5);
    EXPECT_FALSE(finished);
}

TEST_F(GlassTest, TutorialStatsTakeTheFirstEntryOfTheirType)
{
    using Detailing::Tools::EToolStatType;
    Cars::CarElements::CustomTutorialToolsOptions options;
    EXPECT_EQ(options.TryGetStat(EToolStatType::Range), nullptr);
    // Two entries share the type Range, and the earlier one, 0.3, must win over 0.9. With no entry
    // of the type the answer is null, as checked above.
    options.StatsToOverride = {{EToolStatType::Speed, 2.0f}, {EToolStatType::Range, 0.3f}, {EToolStatType::Range, 0.9f}};
    ASSERT_NE(options.TryGetStat(EToolStatType::Range), nullptr);
    EXPECT_EQ(options.TryGetStat(EToolStatType::Range)->Value, 0.3f);
}

} // namespace
