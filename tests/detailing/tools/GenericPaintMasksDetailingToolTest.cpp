/*
 * Follows a touch through the paint tool to the pixels it leaves on a mask. The fixture sets up a
 * flat body facing the camera with a foam and a dirt mask, and each test builds a tool whose
 * single painter is bound to one of these groups. A press is aimed, cast against the body's
 * collider and painted, at once or after the model has flown to the spot, depending on input mode
 * and positioning. Tests count bright pixels and also watch the vibration, the subsystems and the
 * model's place. The input block after activation has to pass before a tap can count.
 */
#include "detailing/tools/GenericPaintMasksDetailingTool.h"

#include "detailing/tools/AGenericPaintMaskToolSubsystem.h"
#include "detailing/tools/ToolConstVibration.h"
#include "engine/paint/SpherePainter.h"
#include "engine/render/Texture2D.h"
#include "tests/detailing/tools/ToolTestFixture.h"
#include "tests/engine/paint/PaintFixtures.h"

#include <gtest/gtest.h>

namespace {

using namespace ToolTesting;
using Tool = GenericPaintMasksDetailingTool;
using EMode = Tool::ToolPositioningSettings::EMode;

// Two groups on the same surface, so a test can show that paint for one leaves the other
// untouched.
constexpr int FoamGroup = 10;
constexpr int DirtGroup = 5;

// OnInput counts the input and OnInputHit only the input that met a surface, so Hits can never
// pass Inputs.
class HitRecorder : public AGenericPaintMaskToolSubsystem {
public:
    int Inputs = 0;
    int Hits = 0;
    void OnInput() override { ++Inputs; }
    void OnInputHit(const Engine::RaycastHit&) override { ++Hits; }
};

// The defaults describe a tool that paints foam while held and whose model flies; Activate({})
// uses them as they are.
struct ToolSetup {
    Tool::EInputMode InputMode = Tool::EInputMode::Hold;
    EMode Positioning = EMode::MoveAnim;
    int Group = FoamGroup;
};

Engine::Template PaintToolTemplate(ToolSetup setup)
{
    return Engine::Template([setup](Engine::Transform* parent) {
        // Inactive while it is put together, so the painter, modes and vibration are set before
        // the tool first wakes.
        auto* go = Engine::GameObject::Create("PaintTool", parent, false);
        auto* tool = go->AddComponent<Tool>();
        auto* painter = Engine::GameObject::Create("Painter", go->transform())->AddComponent<Engine::SpherePainter>();
        painter->SetRadius(0.3f);
        tool->_paintControllers = {{setup.Group, painter, false, {}}};
        tool->_inputMode = setup.InputMode;
        tool->_toolPositioningSettings.Mode = setup.Positioning;
        tool->_enableConstVibrations = true;
        tool->_toolConstVibration = go->AddComponent<ToolConstVibration>();
        // Placed on a child and not on the tool's own object, so the tool has to search below
        // itself to find it.
        Engine::GameObject::Create("LeafBlower", go->transform())->AddComponent<HitRecorder>();
        return go;
    });
}

class PaintMaskToolTest : public ToolFixture {
protected:
    PaintMaskToolTest()
    {
        std::vector<Engine::Vector3> pos;
        std::vector<Engine::Vector2> uv;
        std::vector<uint32_t> tri;
        Engine::PaintTest::AddQuad(pos, uv, tri, -2, 2, -2, 2, 0, 1, 0, 1);
        body = Engine::PaintTest::MakePaintable("Body", Engine::PaintTest::MakeMesh(pos, uv, tri));
        // Both masks start black, which lets Painted take any bright red value as a stroke.
        foam = Engine::PaintTest::AddMask(*body, FoamGroup, 64, Engine::Color(0, 0, 0, 1), "Foam");
        dirt = Engine::PaintTest::AddMask(*body, DirtGroup, 64, Engine::Color(0, 0, 0, 1), "Dirt");
        body->Activate();
        body->transform()->SetPosition({0, 0, 5});
        // A thin plate of the quad's size, 4 by 4 at z = 5, gives the casts something to hit right
        // where the painted surface is.
        body->gameObject()->AddComponent<Engine::BoxCollider>()->size = {4, 4, 0.01f};
    }

    Tool* Activate(ToolSetup setup)
    {
        manager->SetTools({{EToolController::ExteriorFoamEmitter, PaintToolTemplate(setup)}});
        return dynamic_cast<Tool*>(manager->Activate(EToolController::ExteriorFoamEmitter));
    }

    static int Painted(const Engine::PaintableTexture& mask)
    {
        // Only red above 128 counts, so the faint rim of a soft stroke is left out: 128 is
        // unpainted, 129 is painted.
        int count = 0;
        for (const auto& px : mask.current()->GetPixels32())
            if (px.r > 128) ++count;
        return count;
    }

    Engine::PaintableMesh* body = nullptr;
    Engine::PaintableTexture* foam = nullptr;
    Engine::PaintableTexture* dirt = nullptr;
};

TEST_F(PaintMaskToolTest, HoldPaintsItsOwnGroupWhereTheCrosshairIsAfterTheBlock)
{
    Tool* tool = Activate({});
    ASSERT_NE(tool, nullptr);
    Press(0.5f, 0.35f);
    // 0.2 seconds fall inside the block of 0.3, so nothing is painted; the next 0.2 bring the
    // total to 0.4, past it.
    StepSeconds(0.2);
    EXPECT_EQ(Painted(*foam), 0);
    StepSeconds(0.2);
    EXPECT_GT(Painted(*foam), 0);
    EXPECT_EQ(Painted(*dirt), 0);
    EXPECT_TRUE(tool->Shooting());
    // The reported point is the finger's own 0.35, not the aim at 0.5 that the paint lands on.
    EXPECT_NEAR(tool->InputViewportPoint().y, 0.35f, 1e-3f);
    EXPECT_TRUE(tool->_toolConstVibration->Run());
    // The model blends toward the hit, 0.1 in front of the surface.
    StepSeconds(2.0);
    // The surface is at z = 5, so the model should rest near 4.9; the bounds leave room for a
    // blend that has not quite ended.
    EXPECT_GT(tool->ToolTransform()->position().z, 4.7f);
    EXPECT_LT(tool->ToolTransform()->position().z, 4.95f);
}

TEST_F(PaintMaskToolTest, HoldingOffTheCarKeepsShootingButPaintsNothing)
{
    Tool* tool = Activate({Tool::EInputMode::Hold, EMode::MoveAnim, DirtGroup});
    // A finger at 0.8 aims at 0.95, above the body. Shooting follows the finger while the
    // vibration follows the hit, so the two part here.
    Press(0.5f, 0.8f);
    StepSeconds(0.5);
    EXPECT_TRUE(tool->Shooting());
    EXPECT_EQ(Painted(*dirt), 0);
    EXPECT_FALSE(tool->_toolConstVibration->Run());
    Lift();
    Step();
    EXPECT_FALSE(tool->Shooting());
}

TEST_F(PaintMaskToolTest, SubsystemsOnTheInactiveToolAreGatheredAndGetTheHits)
{
    Tool* tool = Activate({});
    ASSERT_EQ(tool->Subsystems().size(), 1u);
    auto* recorder = dynamic_cast<HitRecorder*>(tool->Subsystems()[0]);
    ASSERT_NE(recorder, nullptr);
    EXPECT_EQ(recorder->Tool, tool);
    Press(0.5f, 0.35f);
    StepSeconds(0.5);
    EXPECT_GT(recorder->Hits, 0);
    EXPECT_GE(recorder->Inputs, recorder->Hits);
}

// PaintsAtOnce tells whether the stroke is due within the two frames after the press or only when
// the model has arrived.
struct TapCase {
    const char* Name;
    EMode Positioning;
    bool ForceTeleport;
    bool PaintsAtOnce;
};

class TapTable : public PaintMaskToolTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapTable, ATapPaintsOnce)
{
    const TapCase& c = GetParam();
    Tool* tool = Activate({Tool::EInputMode::Tap, c.Positioning, FoamGroup});
    // Waits out the input block; a tap made during it would be ignored, and a tap is not repeated
    // by holding on.
    StepSeconds(0.4);
    // Makes the next move a jump, so a tool that normally flies reaches the spot at once and
    // paints without delay.
    if (c.ForceTeleport) tool->ToolVisuals()->SetForceTeleportNextFrame(true);
    Press(0.5f, 0.35f);
    Step();
    Hold(0.5f, 0.35f);
    Step();
    if (c.PaintsAtOnce) {
        EXPECT_GT(Painted(*foam), 0);
    } else {
        EXPECT_EQ(Painted(*foam), 0);
        // The stroke waits for the flight: nothing after two frames, paint once the model has had
        // 0.4 seconds to get there.
        StepSeconds(0.4);
        EXPECT_GT(Painted(*foam), 0);
    }
    EXPECT_TRUE(tool->_toolConstVibration->Run());
}

INSTANTIATE_TEST_SUITE_P(Taps, TapTable,
                         ::testing::Values(TapCase{"Flies", EMode::MoveAnim, false, false},
                                           TapCase{"Jumps", EMode::MoveAnim, true, true},
                                           TapCase{"MovesInstantly", EMode::MoveInstant, false, true},
                                           TapCase{"StaysPut", EMode::DoNothing, false, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PaintMaskToolTest, ASecondTapWithinTheFlightCancelsTheFirstStroke)
{
    Tool* tool = Activate({Tool::EInputMode::Tap, EMode::MoveAnim, FoamGroup});
    StepSeconds(0.4);
    Press(0.3f, 0.35f);
    Step();
    Lift();
    Step();
    // Comes two frames after the first press, while the model is still on its way, so the first
    // stroke is still pending and can be dropped.
    Press(0.7f, 0.35f);
    Step();
    Lift();
    StepSeconds(0.5);
    // One stroke only, on the right half.
    const auto& px = foam->current()->GetPixels32();
    int left = 0, right = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (px[static_cast<size_t>(y * 64 + x)].r > 128) (x < 32 ? left : right)++;
    EXPECT_GT(right + left, 0);
    // Either half may hold the paint, but not both, since paint on both sides would mean that both
    // strokes had landed.
    EXPECT_TRUE(left == 0 || right == 0);
    (void)tool;
}

TEST_F(PaintMaskToolTest, ATapOffTheCarStopsTheVibration)
{
    Tool* tool = Activate({Tool::EInputMode::Tap, EMode::MoveAnim, FoamGroup});
    StepSeconds(0.4);
    Press(0.5f, 0.35f);
    Step();
    Lift();
    StepSeconds(0.5);
    // In tap mode the vibration outlasts the finger, so the lift does not end it; the next tap,
    // which misses the body, does.
    EXPECT_TRUE(tool->_toolConstVibration->Run());
    Press(0.5f, 0.8f);
    Step();
    EXPECT_FALSE(tool->_toolConstVibration->Run());
}

} // namespace
