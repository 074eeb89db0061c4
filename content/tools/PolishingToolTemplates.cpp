/*
 * Supplies the controller templates of the polishing set as a list of pairs, each joining a
 * controller value to the template that makes it. Every entry passes a settings object and a
 * callback to ControllerTemplate, and the callback wires the parts that its controller keeps
 * pointers to: a vibration component, a machine model, painters or a marker. Those parts are added
 * to the tool's own object or created beneath it. The lamp needs no such parts, so its callback is
 * empty.
 */
#include "content/tools/PolishingToolTemplates.h"

#include "content/tools/ControllerTemplateParts.h"
#include "content/tools/ScratchPadModel.h"
#include "detailing/tools/ExteriorScratchesLamp.h"
#include "detailing/tools/ExteriorScratchesPad.h"
#include "detailing/tools/HardDirtPolisher.h"
#include "detailing/tools/ScratchesPaint.h"
#include "detailing/tools/ToolConstVibration.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/ShaderLibrary.h"

namespace Content::Tools {

using namespace Detailing::Tools;

namespace {

// A round marker of the brush's footprint, a unit wide, lying in its x-y plane.
Engine::Transform* FootprintMarker(Engine::GameObject& tool)
{
    // The marker is a child of the tool, so it follows the tool's transform. Its quad measures 1
    // by 1, which makes the marker's scale equal to its width: a scale of 0.3 draws it 0.3 units
    // wide.
    auto* marker = Engine::GameObject::Create("Crosshair", tool.transform());
    marker->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::PrimitiveMeshes::Quad(1.0f, 1.0f));
    auto material = std::make_shared<Engine::Material>(Engine::ShaderLibrary::Unlit);
    material->SetName("ScratchesPaintCrosshair");
    material->SetColor("_BaseColor", Engine::Color(1.0f, 1.0f, 1.0f, 0.35f));
    material->SetTransparent(true);
    // Without culling the flat quad shows from both sides, whichever way the tool is facing.
    material->SetCullMode(Engine::CullMode::Off);
    marker->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
    // The marker starts hidden, and whoever holds the returned transform has to activate its
    // object to show it.
    marker->SetActive(false);
    return marker->transform();
}

} // namespace

std::vector<ToolsManager::ControllerInfo> PolishingToolTemplates::All()
{
    return {
        {EToolController::HardDirtPolisher,
         ControllerTemplate<HardDirtPolisher>(EToolController::HardDirtPolisher, ControllerSettings(EDetailingTool::Polisher, {0.15f, -0.2f, 0.7f}, true),
                                        [](HardDirtPolisher& tool) {
                                            tool._toolConstVibration = tool.gameObject()->AddComponent<ToolConstVibration>();
                                        })},
        {EToolController::ExteriorScratchesLamp,
         ControllerTemplate<ExteriorScratchesLamp>(EToolController::ExteriorScratchesLamp,
                                             ControllerSettings(EDetailingTool::Lamp, {0.15f, -0.2f, 0.7f}, true),
                                             [](ExteriorScratchesLamp&) {})},
        // The pad carries its own model and loads no skin, so nothing is placed at the start.
        {EToolController::ExteriorScratchesPad,
         ControllerTemplate<ExteriorScratchesPad>(EToolController::ExteriorScratchesPad,
                                            ControllerSettings(EDetailingTool::Polisher, {0.15f, -0.2f, 0.7f}, false),
                                            [](ExteriorScratchesPad& tool) {
                                                tool._toolVibration = tool.gameObject()->AddComponent<ToolConstVibration>();
                                                // Build hangs the whole machine under the tool and
                                                // returns two transforms of the same hierarchy. Head
                                                // is a child of Machine, so moving Machine carries
                                                // the head along, while turning Head leaves the
                                                // machine still.
                                                const ScratchPadParts pad = ScratchPadModel::Build(*tool.gameObject());
                                                tool._polisher = pad.Machine;
                                                tool._polisherEnd = pad.Head;
                                            })},
        {EToolController::ExteriorScratchesPaint,
         ControllerTemplate<ScratchesPaint>(EToolController::ExteriorScratchesPaint,
                                      ControllerSettings(EDetailingTool::Brush, {0.15f, -0.2f, 0.6f}, true, ESkinVariantKey::BrushPaintMedium),
                                      [](ScratchesPaint& tool) {
                                          // The two painters are made alike and differ in colour
                                          // alone: all ones here, all zeros for the scratches
                                          // painter. Swapping the two assignments would swap what
                                          // the controller writes through each of them.
                                          tool._paintSphereBody = ControllerPainter(*tool.gameObject(), Engine::Color(1, 1, 1, 1), {1, 1, 1, 1});
                                          tool._paintSphereBody->gameObject()->SetName("PaintSphereBody");
                                          tool._paintSphereScratches = ControllerPainter(*tool.gameObject(), Engine::Color(0, 0, 0, 0), {1, 1, 1, 1});
                                          tool._paintSphereScratches->gameObject()->SetName("PaintSphereScratches");
                                          tool._crosshairTransform = FootprintMarker(*tool.gameObject());
                                      })},
    };
}

} // namespace Content::Tools
