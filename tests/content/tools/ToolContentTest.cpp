// The shipped tool content: every skin's model (and variant) exists and carries its kind's
// model class with the effects wired; every paint-mask controller paints the masks its job
// needs.
#include "content/tools/ToolControllerTemplates.h"
#include "content/tools/ToolModelTemplates.h"
#include "core/AppConstants.h"
#include "detailing/tools/BrushDetailingToolVisual.h"
#include "detailing/tools/FoamGunRotatorToolVisual.h"
#include "detailing/tools/GenericPaintMasksDetailingTool.h"
#include "detailing/tools/GenericShootingTool.h"
#include "detailing/tools/LampDetailingToolVisual.h"
#include "detailing/tools/PlainToolVisuals.h"
#include "detailing/tools/Polisher.h"
#include "detailing/tools/SprayDetailingToolVisual.h"
#include "detailing/tools/TrashCanToolVisual.h"
#include "detailing/tools/ToolsSkinsRegistry.h"
#include "engine/core/Transform.h"
#include "engine/paint/SpherePainter.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

namespace {

using namespace Detailing::Tools;
using Core::AppConstants;

// Builds the shipped tool templates and inspects the components on the resulting objects. The
// fixture loads the skins registry and makes the model templates from it for each test, and Build
// turns an address into an active object. The first test walks the registry's skins with their
// variants, the second looks at the parts and effects of chosen classic models, and the third goes
// through the controller templates and compares their painters with a table.
class ToolContentTest : public Engine::Testing::FrameDriver {
protected:
    ToolsSkinsRegistry registry = ToolsSkinsRegistry::Load();
    // Must stay declared after registry: members are initialised in declaration order, and this
    // one reads the registry.
    std::vector<Engine::Template> models = Content::Tools::ToolModelTemplates::All(registry);

    // Scans the templates for the first one with this address and builds it without a parent. An
    // unknown address gives nullptr, which the skin test turns into a failure naming the address.
    Engine::GameObject* Build(const std::string& address)
    {
        for (const Engine::Template& t : models)
            if (t.address == address) {
                Engine::GameObject* root = t.build(nullptr);
                root->SetActive(true);
                return root;
            }
        return nullptr;
    }
};

TEST_F(ToolContentTest, EverySkinModelCarriesItsKindsModelClass)
{
    // The predicates use dynamic_cast, so a class derived from the expected one passes as well.
    // The parameter is the base class pointer that GetComponent returns in the loop below.
    const std::map<EDetailingTool, std::function<bool(ADetailingToolVisuals*)>> classOf{
        {EDetailingTool::FoamGun, [](auto* v) { return dynamic_cast<FoamGunToolVisual*>(v) != nullptr; }},
        {EDetailingTool::PressureWasher, [](auto* v) { return dynamic_cast<GenericShootingTool*>(v) != nullptr; }},
        {EDetailingTool::Cloth, [](auto* v) { return dynamic_cast<ClothDetailingToolVisual*>(v) != nullptr; }},
        {EDetailingTool::Brush, [](auto* v) { return dynamic_cast<BrushDetailingToolVisual*>(v) != nullptr; }},
        {EDetailingTool::Sandpaper, [](auto* v) { return dynamic_cast<SandpaperDetailingToolVisual*>(v) != nullptr; }},
        {EDetailingTool::Polisher, [](auto* v) { return dynamic_cast<Polisher*>(v) != nullptr; }},
        {EDetailingTool::Lamp, [](auto* v) { return dynamic_cast<LampDetailingToolVisual*>(v) != nullptr; }},
        {EDetailingTool::Spray, [](auto* v) { return dynamic_cast<SprayDetailingToolVisual*>(v) != nullptr; }},
        {EDetailingTool::Vacuum, [](auto* v) { return dynamic_cast<VacuumDetailingToolVisual*>(v) != nullptr; }},
        {EDetailingTool::TrashCan, [](auto* v) { return dynamic_cast<TrashCanToolVisual*>(v) != nullptr; }},
    };
    for (const ToolSkinDefinition& skin : registry.Values()) {
        // The skin's own model comes first and its variants follow; they are all held to the same
        // class, that of the skin's tool kind.
        std::vector<std::string> addresses{skin.VisualsAsset};
        for (const SkinVariant& variant : skin.SkinVariants) addresses.push_back(variant.AssetReference);
        for (const std::string& address : addresses) {
            Engine::GameObject* model = Build(address);
            // An assertion rather than an expectation, since the following lines dereference the
            // model.
            ASSERT_NE(model, nullptr) << address;
            auto* visuals = model->GetComponent<ADetailingToolVisuals>();
            ASSERT_NE(visuals, nullptr) << address;
            // at() throws for a tool kind that has no entry, so a skin of a new kind needs a line
            // in classOf.
            EXPECT_TRUE(classOf.at(skin.Tool)(visuals)) << address;
            Engine::Destroy(model);
        }
    }
    // The loop builds the models and hands them to Destroy without a frame in between; this runs
    // the world once with those requests made.
    Step();
}

// Pointers that are dereferenced later are asserted, so that a missing part ends the test instead
// of crashing it; parts that merely have to exist use EXPECT.
TEST_F(ToolContentTest, ModelsWireTheirMovingPartsAndEffects)
{
    auto* foam = Build("tools/foam_gun/classic")->GetComponent<FoamGunRotatorToolVisual>();
    ASSERT_NE(foam, nullptr);
    EXPECT_NE(foam->_rotatableTransform, nullptr);
    ASSERT_NE(foam->_shootingParticles, nullptr);
    EXPECT_TRUE(foam->_shootingParticles->isEmitting()) << "a stream runs; shooting sets its rate";
    // With a rate of zero an emitting system releases nothing over time, so the foam gun can be
    // running and still show no stream until it shoots.
    EXPECT_EQ(foam->_shootingParticles->emission.rateOverTime, 0.0f);

    auto* washer = Build("tools/pressure_washer/classic")->GetComponent<GenericShootingTool>();
    ASSERT_NE(washer->_shootingParticles, nullptr);
    washer->SetShooting(true);
    // More than 20 live particles after 0.3 seconds means an average of more than about 66 a
    // second, so a jet that barely drips fails.
    StepSeconds(0.3);
    EXPECT_GT(washer->_shootingParticles->particleCount(), 20) << "the jet";

    auto* polisher = Build("tools/polisher/classic")->GetComponent<Polisher>();
    EXPECT_NE(polisher->_polisherEnd, nullptr);
    EXPECT_NE(polisher->_particleSystem, nullptr);
    auto* lamp = Build("tools/lamp/classic")->GetComponent<LampDetailingToolVisual>();
    ASSERT_NE(lamp->_lightVolume, nullptr);
    // activeSelf reads the object's own flag. Build switches on the root, so a cone hidden by its
    // own flag still reads as hidden here.
    EXPECT_FALSE(lamp->_lightVolume->gameObject()->activeSelf()) << "the cone starts hidden";
    auto* can = Build("tools/trash_can/classic")->GetComponent<TrashCanToolVisual>();
    EXPECT_NE(can->TrashIn(), nullptr);
    EXPECT_NE(can->_lidTransform, nullptr);
    auto* spray = Build("tools/spray/classic")->GetComponent<SprayDetailingToolVisual>();
    ASSERT_NE(spray->_particleSystem, nullptr);
    // The system has to be idle before Shoot, or the check after it would prove nothing.
    EXPECT_FALSE(spray->_particleSystem->isPlaying());
    spray->Shoot();
    EXPECT_TRUE(spray->_particleSystem->isPlaying()) << "one puff";
}

// The table lists the painters that some controllers must have. A row matches when a single
// painter has its group, colour and channel weights together; further painters on the same tool
// are allowed. The pressure washer has two rows, so it needs a painter for the body mask and
// another for the foam mask.
TEST_F(ToolContentTest, PaintMaskControllersPaintTheirStagesMasks)
{
    struct Expect {
        EToolController Controller;
        int Group;
        Engine::Color Paint;
        Engine::Vector4 Channels;
    };
    // White raises the channels chosen by the weights and black clears them: the foam emitter
    // paints the first channel on, and the water cloth paints the second one off.
    const Engine::Color on(1, 1, 1, 1), off(0, 0, 0, 1);
    const Expect expected[] = {
        {EToolController::ExteriorFoamEmitter, AppConstants::PaintableGroupCarBodyFoamMask, on, {1, 0, 0, 0}},
        {EToolController::ExteriorPressureWasher, AppConstants::PaintableGroupCarBodyMask, off, {1, 0, 0, 0}},
        {EToolController::ExteriorPressureWasher, AppConstants::PaintableGroupCarBodyFoamMask, off, {1, 0, 0, 0}},
        {EToolController::ExteriorWaterCloth, AppConstants::PaintableGroupCarBodyMask, off, {0, 1, 0, 0}},
    };
    std::set<EToolController> seen;
    for (const ToolsManager::ControllerInfo& info : Content::Tools::ToolControllerTemplates::All()) {
        // insert reports false in second when the controller was already there, so two templates
        // for one controller fail.
        EXPECT_TRUE(seen.insert(info.Controller).second) << "one template per controller";
        Engine::GameObject* object = info.Template.build(nullptr);
        auto* tool = object->GetComponent<GenericPaintMasksDetailingTool>();
        // The interior tools with controllers of their own paint through their own painters.
        if (!tool) {
            // A tool without the generic component must still carry some ADetailingTool; its
            // painters are not examined here.
            EXPECT_NE(object->GetComponent<Detailing::Tools::ADetailingTool>(), nullptr) << ToString(info.Controller);
            continue;
        }
        // Applies to each generic tool, including those that have no row in the table.
        EXPECT_FALSE(tool->_paintControllers.empty()) << ToString(info.Controller);
        for (const Expect& e : expected) {
            if (e.Controller != info.Controller) continue;
            bool found = false;
            for (const auto& painter : tool->_paintControllers)
                found = found || (painter.GroupDataIndex == e.Group && painter.PaintSphere->color() == e.Paint &&
                                  painter.PaintSphere->channelWeights() == e.Channels);
            EXPECT_TRUE(found) << ToString(info.Controller) << " paints group " << e.Group;
        }
    }
    // A table row is compared only when its controller turns up in the loop, so a missing template
    // would go unnoticed there. This check catches it, and covers WindowCloth, which has no row.
    for (EToolController c : {EToolController::ExteriorFoamEmitter, EToolController::ExteriorPressureWasher,
                              EToolController::ExteriorWaterCloth, EToolController::WindowCloth})
        EXPECT_TRUE(seen.count(c)) << ToString(c);
}

} // namespace
