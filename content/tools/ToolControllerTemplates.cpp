/*
 * Turns a table of authored settings into templates for the configurable paint-mask tool and joins
 * them with the templates of the tools that have controllers of their own. Each table row names a
 * controller, the mask groups and channels it writes, the layers it casts against and how it
 * behaves. PaintToolTemplate wraps a row in a callback that later creates the object, its painters
 * and its helper components. All gathers the complete list, and ToolsManagerTemplate hands that
 * list to a new tools manager.
 */
#include "content/tools/ToolControllerTemplates.h"
#include "content/tools/ToolEffects.h"

#include "detailing/tools/PrepareCarClothParticles.h"

#include "content/audio/ToolSfxTemplates.h"
#include "content/tools/GlassToolTemplates.h"
#include "content/tools/InteriorToolTemplates.h"
#include "content/tools/WheelToolTemplates.h"
#include "content/tools/PolishingToolTemplates.h"
#include "content/tools/ToolEffects.h"
#include "core/AppConstants.h"
#include "detailing/tools/GenericPaintMasksDetailingTool.h"
#include "detailing/tools/LeafsRemover.h"
#include "detailing/tools/PrepareCarClothParticles.h"
#include "detailing/tools/ToolConstVibration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/paint/SpherePainter.h"
#include "engine/particles/ParticleSystem.h"

#include <string>

namespace Content::Tools {

namespace {

using namespace Detailing::Tools;
using Core::AppConstants;
using Engine::Color;
using Engine::Vector3;
using Engine::Vector4;
using Tool = GenericPaintMasksDetailingTool;
using EMode = Tool::ToolPositioningSettings::EMode;

// One painter: what it writes into which channels of which mask group.
struct Painter {
    // A painter writes to one mask group only. A tool that clears both dirt and foam therefore
    // needs two painters, as the pressure washers have.
    int Group;
    Color Paint;
    Vector4 Channels;
    float Opacity = 1.0f;
};

// The authored settings of one paint-mask controller.
struct PaintTool {
    // The table fills this struct by position, so moving or inserting a field shifts the meaning
    // of every row. Trailing fields that a row leaves out keep the defaults given here.
    EToolController Controller;
    EDetailingTool Kind;
    EToolsSet Set;
    std::vector<Painter> Painters;
    std::vector<int> Layers; // the main cast tries these physics layers in order
    bool CanShoot = false;
    bool EmitOnMovement = false;
    Tool::EInputMode InputMode = Tool::EInputMode::Hold;
    float DistanceFromHit = 0.1f;
    Vector3 RestOffset{0.18f, -0.22f, 0.75f}; // beside the view until the first touch
    ESkinVariantKey Variant = ESkinVariantKey::Default;
    float Scale = 1.0f;
    bool RemovesLeafs = false; // the stream blows leaves off the car
};

// Channel selectors for the painters: R picks the first component of a mask and G the second. The
// exterior water cloth is the one row that uses G; it shares the body dirt group with tools that
// write R.
constexpr Vector4 R{1, 0, 0, 0};
constexpr Vector4 G{0, 1, 0, 0};
// Foam rows write On to build foam up, and the remaining rows write Off to take dirt, foam,
// wetness or damage away. Both colours have full alpha.
const Color On(1, 1, 1, 1);
const Color Off(0, 0, 0, 1);

// Builds the table anew on each call and returns it by value. As an example of the defaults, the
// MatPressureWasher row ends after its hit distance of 0.6, so it gets the rest offset (0.18,
// -0.22, 0.75), the default variant, a scale of 1 and no leaf removal. Foam guns and pressure
// washers set CanShoot, while brushes and sandpaper set EmitOnMovement; no row sets both.
std::vector<PaintTool> PaintTools()
{
    const int body = AppConstants::CarColliderLayerIndex;
    const int foam = AppConstants::CarFoamLayerIndex;
    const int window = AppConstants::CarWindowLayerIndex;
    const int interior = AppConstants::InteriorElementLayerIndex;
    const int bodyDirt = AppConstants::PaintableGroupCarBodyMask;
    const int bodyFoam = AppConstants::PaintableGroupCarBodyFoamMask;
    const int innerDirt = AppConstants::PaintableGroupInteriorElementDirtMask;
    const int innerFoam = AppConstants::PaintableGroupInteriorElementFoamMask;
    const int windowDirt = AppConstants::PaintableGroupCarWindowDirtMask;
    const int windowWet = AppConstants::PaintableGroupCarWindowWetMask;
    const int seatDamage = AppConstants::PaintableGroupInteriorSeatDamageMask;
    const EToolsSet exterior = EToolsSet::ExteriorCleaningSet;
    const EToolsSet inside = EToolsSet::InteriorCleaningSet;
    const EToolsSet stains = EToolsSet::StainRemovalSet;
    const EToolsSet glass = EToolsSet::GlassCleaningSet;
    // Foam is sprayed onto the foam layer around the body; water and cloth work the body.
    return {
        {EToolController::ExteriorFoamEmitter, EDetailingTool::FoamGun, exterior, {{bodyFoam, On, R}}, {foam, body}, true, false,
         Tool::EInputMode::Hold, 0.45f, {0.2f, -0.25f, 0.8f}, ESkinVariantKey::Default, 1.6f},
        {EToolController::ExteriorPressureWasher, EDetailingTool::PressureWasher, exterior, {{bodyDirt, Off, R}, {bodyFoam, Off, R}},
         {foam, body}, true, false, Tool::EInputMode::Hold, 0.9f, {0.2f, -0.25f, 0.9f}, ESkinVariantKey::Default, 1.6f, true},
        {EToolController::ExteriorWaterCloth, EDetailingTool::Cloth, exterior, {{bodyDirt, Off, G}}, {body}, false, false,
         Tool::EInputMode::Hold, 0.02f, {0.2f, -0.2f, 0.7f}, ESkinVariantKey::Default, 1.6f},
        {EToolController::MatPad, EDetailingTool::Brush, inside, {{innerDirt, Off, R}, {innerFoam, Off, R}}, {interior}, false, true,
         Tool::EInputMode::Hold, 0.03f, {0.15f, -0.2f, 0.6f}, ESkinVariantKey::ScrubBrush},
        {EToolController::MatPressureWasher, EDetailingTool::PressureWasher, inside, {{innerDirt, Off, R}, {innerFoam, Off, R}},
         {interior}, true, false, Tool::EInputMode::Hold, 0.6f},
        {EToolController::InteriorGenericElementBrush, EDetailingTool::Brush, inside, {{innerDirt, Off, R}}, {interior}, false, true,
         Tool::EInputMode::Hold, 0.03f, {0.15f, -0.2f, 0.6f}, ESkinVariantKey::BrushPaintMedium},
        {EToolController::InteriorGenericElementFoam, EDetailingTool::FoamGun, inside, {{innerFoam, On, R}}, {interior}, true, false,
         Tool::EInputMode::Hold, 0.3f, {0.15f, -0.2f, 0.6f}, ESkinVariantKey::SprayFoam},
        {EToolController::InteriorGenericElementCloth, EDetailingTool::Cloth, inside, {{innerFoam, Off, R}}, {interior}, false, false,
         Tool::EInputMode::Hold, 0.02f},
        {EToolController::CarSeatFoamEmitter, EDetailingTool::FoamGun, inside, {{innerFoam, On, R}}, {interior}, true, false,
         Tool::EInputMode::Hold, 0.3f, {0.15f, -0.2f, 0.6f}, ESkinVariantKey::SprayFoam},
        {EToolController::CarSeatPad, EDetailingTool::Brush, inside, {{innerDirt, Off, R}}, {interior}, false, true,
         Tool::EInputMode::Hold, 0.03f, {0.15f, -0.2f, 0.6f}, ESkinVariantKey::ScrubBrush},
        {EToolController::CarSeatWaterVacuum, EDetailingTool::Vacuum, inside, {{innerFoam, Off, R}}, {interior}, false, false,
         Tool::EInputMode::Hold, 0.03f},
        {EToolController::InteriorElementsCleaner, EDetailingTool::Cloth, inside, {{innerDirt, Off, R}, {innerFoam, Off, R}},
         {interior}, false, false, Tool::EInputMode::Hold, 0.02f},
        {EToolController::Sandpaper, EDetailingTool::Sandpaper, stains, {{seatDamage, Off, R}}, {interior}, false, true,
         Tool::EInputMode::Hold, 0.02f},
        {EToolController::WindowCloth, EDetailingTool::Cloth, glass, {{windowDirt, Off, R}, {windowWet, Off, R}}, {window}, false,
         false, Tool::EInputMode::Hold, 0.02f},
        {EToolController::PrepareCarCloth, EDetailingTool::Cloth, exterior, {{bodyDirt, Off, R}}, {body}, false, false,
         Tool::EInputMode::Hold, 0.02f},
    };
}

Engine::Template PaintToolTemplate(const PaintTool& authored)
{
    // The callback captures the row by value because it runs after the table is gone: All loops
    // over a temporary vector that is destroyed when the loop ends. A captured reference would
    // dangle.
    return Engine::Template(
        [authored](Engine::Transform* parent) {
            Engine::GameObject* object = Engine::GameObject::Create(ToString(authored.Controller), parent, false);
            auto* tool = object->AddComponent<Tool>();
            ADetailingTool::ToolSettings settings;
            settings.DetailingTool = authored.Kind;
            settings.SkinVariantKey = authored.Variant;
            settings.ToolVisualScale = authored.Scale;
            // The rest offset and the flag below work as a pair: the first says where the tool
            // waits relative to the camera, the second that it goes there when enabled.
            settings.InitialOffsetFromCamera = authored.RestOffset;
            settings.KeepAtInitialPositionOnEnable = true;
            tool->SetSettings(settings);
            tool->_toolsSet = authored.Set;
            for (size_t i = 0; i < authored.Painters.size(); ++i) {
                const Painter& p = authored.Painters[i];
                // Each painter gets a child object of its own, numbered in table order. The
                // exterior pressure washer ends up with Painter0 for body dirt and Painter1 for
                // body foam.
                auto* sphere = Engine::GameObject::Create("Painter" + std::to_string(i), object->transform())
                                   ->AddComponent<Engine::SpherePainter>();
                sphere->SetColor(p.Paint);
                sphere->SetOpacity(p.Opacity);
                // Replace sets the selected channels to the painter's colour instead of adding to
                // them, so repeated strokes reach the same value. The channel vector keeps the
                // other channels of that mask group out of the write.
                sphere->SetBlendMode(Engine::BlendMode::Replace, p.Channels);
                tool->_paintControllers.push_back({p.Group, sphere, false, {}});
            }
            // The order of the row is kept because it is the order in which the cast tries the
            // layers. The exterior foam gun and pressure washer list the foam layer before the
            // body, so the outer layer gets the first chance.
            for (int layer : authored.Layers) tool->_raycastLayers.push_back({false, layer});
            tool->_canShoot = authored.CanShoot;
            tool->_emitParticlesOnMovement = authored.EmitOnMovement;
            tool->_inputMode = authored.InputMode;
            tool->_distanceFromHit = authored.DistanceFromHit;
            tool->_enableConstVibrations = true;
            tool->_toolConstVibration = object->AddComponent<ToolConstVibration>();
            if (authored.RemovesLeafs) object->AddComponent<LeafsRemover>();
            // The test is on the controller and not on the tool kind, since several other rows are
            // cloths too and must not get the spray.
            if (authored.Controller == EToolController::PrepareCarCloth) {
                // The cloth's spray, a fine cool mist into the paint while the finger is down.
                auto* mist = ToolEffects::Mist(object->transform(), Engine::Color(0.85f, 0.93f, 1.0f, 0.7f));
                // The mist is stopped before it is handed over, so it stays idle until the
                // component that receives it, along with the tool, starts it.
                mist->Stop();
                object->AddComponent<PrepareCarClothParticles>()->SetParts(tool, mist);
            }
            // Sound is added last, when the object already carries its tool, painters and helper
            // components.
            Audio::AddToolSfx(*object, authored.Controller);
            return object;
        },
        true, "tools/controllers/" + ToString(authored.Controller));
}

} // namespace

// The paint-mask tools come first, followed by the interior, glass, wheel and polishing sets.
// Lists are simply appended with no check for duplicates, so a controller value should appear in
// one source only.
std::vector<ToolsManager::ControllerInfo> ToolControllerTemplates::All()
{
    std::vector<ToolsManager::ControllerInfo> tools;
    for (const PaintTool& authored : PaintTools()) tools.push_back({authored.Controller, PaintToolTemplate(authored)});
    // The elements are moved out of a temporary list that lives just as long as the loop, so
    // nothing else can see them emptied.
    for (ToolsManager::ControllerInfo& tool : InteriorToolTemplates::All()) tools.push_back(std::move(tool));
    for (ToolsManager::ControllerInfo& tool : GlassToolTemplates::All()) tools.push_back(std::move(tool));
    for (ToolsManager::ControllerInfo& tool : WheelToolTemplates::All()) tools.push_back(std::move(tool));
    for (ToolsManager::ControllerInfo& tool : PolishingToolTemplates::All()) tools.push_back(std::move(tool));
    return tools;
}

Engine::Template ToolControllerTemplates::ToolsManagerTemplate()
{
    return Engine::Template(
        [](Engine::Transform* parent) {
            Engine::GameObject* object = Engine::GameObject::Create("ToolsManager", parent, false);
            // All runs inside the callback, so the list is built when a manager is created from
            // the template and not when the template itself is made.
            object->AddComponent<ToolsManager>()->SetTools(All());
            return object;
        },
        true, "ToolsManager");
}

} // namespace Content::Tools
