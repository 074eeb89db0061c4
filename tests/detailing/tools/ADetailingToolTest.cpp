/*
 * Drives the shared base of the detailing tools through its manager: building from templates,
 * switching, the input block after activation, the model and its skin, and the aiming casts.
 * Templates register small probe tools that add nothing but counters, so what the tests see comes
 * from the base itself. A test activates a tool by its controller, places a touch, steps frames
 * and then reads the counters, the model or the hit. That order matters, since a touch counts only
 * once a frame has run. The aiming tests start with the foam tool active and two boxes on separate
 * layers.
 */
#include "detailing/tools/ADetailingTool.h"

#include "tests/detailing/tools/ToolTestFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace ToolTesting;
using Engine::Vector3;

// Counts the frames that reach it and remembers what the last cast gave.
class ProbeTool : public ADetailingTool {
public:
    EToolsSet ToolsSet() const override { return EToolsSet::ExteriorCleaningSet; }
    // Neither counter is ever reset, so a test that activates a tool a second time compares with a
    // reading taken before.
    int Updates = 0;
    int TouchedUpdates = 0;

protected:
    // The input block holds this call back altogether, so Updates stays at zero during it even
    // with a finger down.
    void OnUpdate() override
    {
        ++Updates;
        if (IsTouching()) ++TouchedUpdates;
    }
};

// Adds only a distinct type. Get<OtherTool> can then fail on a plain probe, while a cast to
// ProbeTool still works on both.
class OtherTool : public ProbeTool {};

Engine::Template ToolTemplate(const std::string& name, EDetailingTool kind, bool other = false, bool follow = false)
{
    // The values are captured by copy because the manager runs this later, when the tool is first
    // asked for and the arguments are long gone.
    return Engine::Template([=](Engine::Transform* parent) {
        // Created inactive, so that the settings below are in place before the tool is first
        // enabled.
        auto* go = Engine::GameObject::Create(name, parent, false);
        ProbeTool* tool = other ? go->AddComponent<OtherTool>() : go->AddComponent<ProbeTool>();
        tool->Settings().DetailingTool = kind;
        tool->Settings().KeepAtInitialPositionOnEnable = follow;
        tool->Settings().InitialOffsetFromCamera = {0.1f, -0.2f, 0.5f};
        tool->Settings().ToolVisualScale = 2.0f;
        return go;
    });
}

class ToolFrameworkTest : public ToolFixture {
protected:
    ToolFrameworkTest()
    {
        // Cloth and Window share the Cloth kind but not their behaviour: the first is an
        // OtherTool, the second keeps to the camera offset when enabled.
        manager->SetTools({{EToolController::ExteriorFoamEmitter, ToolTemplate("Foam", EDetailingTool::FoamGun)},
                           {EToolController::ExteriorWaterCloth, ToolTemplate("Cloth", EDetailingTool::Cloth, true)},
                           {EToolController::WindowCloth,
                            ToolTemplate("Window", EDetailingTool::Cloth, false, true)}});
    }
    ProbeTool* Foam() { return dynamic_cast<ProbeTool*>(manager->Get(EToolController::ExteriorFoamEmitter)); }
};

TEST_F(ToolFrameworkTest, OneToolActiveAtATimeAndEachIsBuiltOnce)
{
    ADetailingTool* foam = manager->Activate(EToolController::ExteriorFoamEmitter);
    ASSERT_NE(foam, nullptr);
    EXPECT_TRUE(foam->gameObject()->activeSelf());
    ASSERT_NE(foam->ToolVisuals(), nullptr);
    EXPECT_FLOAT_EQ(foam->ToolTransform()->localScale().x, 2.0f);
    EXPECT_EQ(foam->ToolVisuals()->SkinDefinition()->Id, "skin_FoamGun");

    ADetailingTool* cloth = manager->Activate(EToolController::ExteriorWaterCloth);
    ASSERT_NE(cloth, nullptr);
    EXPECT_FALSE(foam->gameObject()->activeSelf());
    // Switching drops the old tool's model but keeps the tool, which is why the second activation
    // below returns the same pointer.
    EXPECT_EQ(foam->ToolVisuals(), nullptr);
    EXPECT_TRUE(cloth->gameObject()->activeSelf());

    EXPECT_EQ(manager->Activate(EToolController::ExteriorFoamEmitter), foam);
    EXPECT_FALSE(cloth->gameObject()->activeSelf());
    EXPECT_TRUE(foam->IsInputBlocked());
    // Three models for two tools: foam, cloth, then foam again, since its first model went when
    // the cloth took over.
    EXPECT_EQ(modelsBuilt, 3);
    EXPECT_EQ(manager->LoadedTools().size(), 2u);

    manager->DeActivateAll();
    EXPECT_FALSE(foam->gameObject()->activeSelf());
    EXPECT_EQ(foam->ToolVisuals(), nullptr);
}

// A scene unloading destroys the skins manager, and the models under it, before the tools.
TEST_F(ToolFrameworkTest, AToolStoppingAfterItsModelWentWithTheSkinsManagerLeavesItAlone)
{
    ADetailingTool* foam = manager->Activate(EToolController::ExteriorFoamEmitter);
    ASSERT_NE(foam->ToolVisuals(), nullptr);
    // The model dies at once while the tool still runs. Both getters must then give null, and the
    // later deactivation must cope with having no model to hand back.
    Engine::DestroyImmediate(skins->gameObject());
    EXPECT_EQ(foam->ToolVisuals(), nullptr);
    EXPECT_EQ(foam->ToolTransform(), nullptr);
    manager->DeActivateAll();
    EXPECT_FALSE(foam->gameObject()->activeSelf());
}

TEST_F(ToolFrameworkTest, GetBuildsInactiveWithoutAModelAndAWrongTypeYieldsNone)
{
    ADetailingTool* foam = manager->Get(EToolController::ExteriorFoamEmitter);
    ASSERT_NE(foam, nullptr);
    EXPECT_FALSE(foam->gameObject()->activeSelf());
    EXPECT_EQ(foam->ToolVisuals(), nullptr);
    EXPECT_EQ(foam->transform()->parent(), manager->transform());
    // The wrong type gives null without disturbing the tool: the next Get returns the same foam
    // and the list still holds one entry.
    EXPECT_EQ(manager->Get<OtherTool>(EToolController::ExteriorFoamEmitter), nullptr);
    EXPECT_EQ(manager->Get(EToolController::ExteriorFoamEmitter), foam);
    EXPECT_EQ(manager->LoadedTools().size(), 1u);
    EXPECT_EQ(modelsBuilt, 0);
}

TEST_F(ToolFrameworkTest, ActivatingAToolWithoutATemplateKeepsTheCurrentOne)
{
    ADetailingTool* foam = manager->Activate(EToolController::ExteriorFoamEmitter);
    // The missing template has to be noticed before the current tool is switched off, or the
    // player would be left with none. The failed request adds nothing to the loaded tools either.
    EXPECT_EQ(manager->Activate(EToolController::MirrorSpray), nullptr);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "Couldn't find detailing tool for: MirrorSpray"));
    EXPECT_TRUE(foam->gameObject()->activeSelf());
    EXPECT_NE(foam->ToolVisuals(), nullptr);
    EXPECT_EQ(manager->LoadedTools().size(), 1u);
}

TEST_F(ToolFrameworkTest, InputIsIgnoredForThreeTenthsOfASecondAfterEachActivation)
{
    // The finger is down before the activation, so only the block can hold updates back: none by
    // 0.25 seconds, some by 0.35.
    Press(0.5f, 0.5f);
    manager->Activate(EToolController::ExteriorFoamEmitter);
    ProbeTool* foam = Foam();
    StepSeconds(0.25);
    EXPECT_EQ(foam->Updates, 0);
    StepSeconds(0.1);
    EXPECT_GT(foam->TouchedUpdates, 0);

    manager->Activate(EToolController::ExteriorWaterCloth);
    // Read after the switch away from foam. An equal count 0.25 seconds after switching back shows
    // that the block starts afresh with each activation.
    const int before = foam->Updates;
    manager->Activate(EToolController::ExteriorFoamEmitter);
    StepSeconds(0.25);
    EXPECT_EQ(foam->Updates, before);
}

TEST_F(ToolFrameworkTest, TheModelFollowsTheCameraUntilATouchAfterTheBlock)
{
    camera->transform()->SetPosition({1, 2, 3});
    ADetailingTool* tool = manager->Activate(EToolController::WindowCloth);
    Step();
    ASSERT_TRUE(tool->IsFollowingCamera());
    const Vector3 rest = tool->ToolTransform()->position();
    // The unturned camera at (1, 2, 3) plus the offset (0.1, -0.2, 0.5) gives (1.1, 1.8, 3.5).
    EXPECT_NEAR(rest.x, 1.1f, 1e-4f);
    EXPECT_NEAR(rest.y, 1.8f, 1e-4f);
    EXPECT_NEAR(rest.z, 3.5f, 1e-4f);

    Press(0.5f, 0.5f);
    StepSeconds(0.2);
    EXPECT_TRUE(tool->IsFollowingCamera()); // a touch inside the block does not count
    // The finger has been down since before the block ended. At about 0.35 seconds it counts
    // without a new press, and the model stops following.
    StepSeconds(0.15);
    EXPECT_FALSE(tool->IsFollowingCamera());
}

TEST_F(ToolFrameworkTest, SelectingASkinReloadsTheModelInPlace)
{
    manager->SetTools({{EToolController::WheelRimBrush, ToolTemplate("Rim", EDetailingTool::Brush)}});
    ADetailingTool* tool = manager->Activate(EToolController::WheelRimBrush);
    ADetailingToolVisuals* first = tool->ToolVisuals();
    // Moved away from where it was loaded, so that finding the new model at the same height proves
    // the position was carried over.
    first->transform()->SetPosition({4, 5, 6});
    skins->Select("skin_Brush_2");
    ADetailingToolVisuals* second = tool->ToolVisuals();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->SkinDefinition()->Id, "skin_Brush_2");
    EXPECT_NEAR(second->transform()->position().y, 5.0f, 1e-4f);

    // Another kind's selection reloads too; an inactive tool listens to nothing.
    skins->Select("skin_Lamp");
    EXPECT_NE(tool->ToolVisuals(), second);
    manager->DeActivateAll();
    const int built = modelsBuilt;
    skins->Select("skin_Brush");
    EXPECT_EQ(modelsBuilt, built);
}

// The wall stands behind the car and is far wider and taller, so an aim that passes over the car
// still meets the wall. Their layers, 3 and 4, let a mask pick either one.
class AimingTest : public ToolFrameworkTest {
protected:
    AimingTest()
    {
        car = Box("Car", {0, 0, 5}, {4, 4, 1}, 3);
        wall = Box("Wall", {0, 0, 10}, {20, 20, 1}, 4);
        tool = manager->Activate(EToolController::ExteriorFoamEmitter);
    }
    Engine::GameObject* car = nullptr;
    Engine::GameObject* wall = nullptr;
    ADetailingTool* tool = nullptr;
};

TEST_F(AimingTest, TheRayGoesThroughThePointAboveTheFinger)
{
    Press(0.5f, 0.4f);
    Step();
    const Engine::Ray ray = tool->GetRay();
    // A finger at 0.4 aims at 0.4 + 0.15 = 0.55, just above the middle of the screen, so the ray
    // must point slightly upwards.
    const Engine::Ray expected = camera->ViewportPointToRay({0.5f, 0.55f, 0.0f});
    EXPECT_NEAR(ray.direction.y, expected.direction.y, 1e-5f);
    EXPECT_GT(ray.direction.y, 0.0f);

    // Near the top edge the aim leaves the screen, and the cast still runs.
    Press(0.5f, 0.95f);
    Step();
    const Engine::Vector3 aim = camera->WorldToViewportPoint(tool->GetRay().GetPoint(10.0f));
    // The aim is not clamped to the screen: 0.95 + 0.15 = 1.1. Any distance along the ray projects
    // to the same height, so the 10 is arbitrary.
    EXPECT_NEAR(aim.y, 1.1f, 1e-3f);
}

// One row of the cast table. A LayerMask of -1 has all bits set and so admits all layers, while 1
// << 3 admits the car alone and 1 << 4 the wall alone.
struct CastCase {
    const char* Name;
    bool Touching;
    float FingerY;
    int LayerMask;
    ADetailingTool::RaycastSettings::ECastMode Mode;
    const char* Expected; // the object hit, or nullptr
};

class CastTable : public AimingTest, public ::testing::WithParamInterface<CastCase> {};

TEST_P(CastTable, HitsTheNearestOnTheMask)
{
    const CastCase& c = GetParam();
    if (c.Touching) Press(0.5f, c.FingerY);
    Step();
    Engine::Ray ray;
    Engine::RaycastHit hit;
    const bool hitSomething = tool->GetRaycastHit(ray, hit, ADetailingTool::RaycastSettings{c.LayerMask, c.Mode, 0.1f});
    if (!c.Expected) {
        // A miss must also leave the collider null, so that a caller reading the hit cannot take
        // an old one for new.
        EXPECT_FALSE(hitSomething);
        EXPECT_EQ(hit.collider, nullptr);
        return;
    }
    ASSERT_TRUE(hitSomething);
    EXPECT_EQ(hit.transform->gameObject()->name(), c.Expected);
}

using Mode = ADetailingTool::RaycastSettings::ECastMode;
// A finger at 0.35 aims at 0.5, the middle of the car; one at 0.8 aims at 0.95, over its roof. The
// same aim therefore finds the car, the wall or nothing, depending on the mask.
INSTANTIATE_TEST_SUITE_P(
    Casts, CastTable,
    ::testing::Values(CastCase{"CarInFront", true, 0.35f, -1, Mode::Ray, "Car"},
                      CastCase{"NoTouch", false, 0.35f, -1, Mode::Ray, nullptr},
                      CastCase{"BehindTheCarOffItsLayer", true, 0.35f, 1 << 4, Mode::Ray, "Wall"},
                      CastCase{"CarLayerOnly", true, 0.35f, 1 << 3, Mode::Sphere, "Car"},
                      CastCase{"AboveTheCarOnItsLayer", true, 0.8f, 1 << 3, Mode::Both, nullptr},
                      CastCase{"AboveTheCarHitsTheWall", true, 0.8f, -1, Mode::Both, "Wall"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(AimingTest, TheColliderOverloadsIgnoreLayersAndTryInOrder)
{
    Press(0.5f, 0.35f);
    Step();
    Engine::Ray ray;
    Engine::RaycastHit hit;
    auto* wallCollider = wall->GetComponent<Engine::Collider>();
    auto* carCollider = car->GetComponent<Engine::Collider>();
    ASSERT_TRUE(tool->GetRaycastHit(*wallCollider, ray, hit));
    EXPECT_EQ(hit.collider, wallCollider);
    // The order of the list decides, not the distance: the wall comes first and wins although the
    // car is nearer on the same ray.
    ASSERT_TRUE(tool->GetRaycastHit(ray, hit, std::vector<Engine::Collider*>{wallCollider, carCollider}));
    EXPECT_EQ(hit.collider, wallCollider);
    Lift();
    Step();
    // Naming the collider does not replace the touch: with the finger lifted the cast finds
    // nothing.
    EXPECT_FALSE(tool->GetRaycastHit(*carCollider, ray, hit));
}

} // namespace
