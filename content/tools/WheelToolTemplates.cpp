/*
 * Lists the wheel tool controllers, each paired with the template that builds it. An entry
 * combines shared settings (tool kind, rest offset and, for two of them, a skin variant) with a
 * callback that fills in the fields particular to that controller class. The spray's callback is
 * empty because it has nothing to add here.
 */
#include "content/tools/WheelToolTemplates.h"

#include "content/tools/ControllerTemplateParts.h"
#include "content/tools/ToolEffects.h"
#include "detailing/tools/ToolConstVibration.h"
#include "detailing/tools/WheelRimBrush.h"
#include "detailing/tools/WheelRimFenderBrush.h"
#include "detailing/tools/WheelRimHolesBrush.h"
#include "detailing/tools/WheelRimSpray.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"

namespace Content::Tools {

namespace {

using namespace Detailing::Tools;
using Engine::Quaternion;
using Engine::Vector3;

// Beside the view until the stage or a game moves the tool.
constexpr Vector3 RestOffset{0.18f, -0.22f, 0.7f};

// The brush's dip into a hole: in, a twist back and forth, and out a little.
Engine::AnimationClip CleanHoleClip()
{
    // The roll goes from 0 to 40 degrees at 0.3, swings 80 degrees to -40 at 0.6 and is back at 0
    // by the end, so the clip neither starts nor ends twisted. Most of the travel along Z comes
    // first: 0.14 of the total 0.2 before 0.3.
    return Engine::AnimationClip("CleanHole", {{0.0f, {0.0f, 0.0f, -0.08f}, Quaternion::identity()},
                                               {0.3f, {0.0f, 0.0f, 0.06f}, Quaternion::Euler(0.0f, 0.0f, 40.0f)},
                                               {0.6f, {0.0f, 0.0f, 0.1f}, Quaternion::Euler(0.0f, 0.0f, -40.0f)},
                                               {1.0f, {0.0f, 0.0f, 0.12f}, Quaternion::identity()}});
}

// Nests Brush under the tool and BrushParent under Brush. Moving Brush therefore carries
// BrushParent and the suds with it while the tool's own transform stays put.
void DressHolesBrush(WheelRimHolesBrush& tool)
{
    Engine::GameObject* brush = Engine::GameObject::Create("Brush", tool.transform());
    tool._brush = brush->transform();
    tool._brushParent = Engine::GameObject::Create("BrushParent", brush->transform())->transform();
    tool._cleanHoleAnimationClip = CleanHoleClip();
    tool._brushParticleSystem = ToolEffects::Suds(brush->transform());
    // The rim's mud mask is clean where it is black.
    tool._paintSphere = ControllerPainter(*tool.gameObject(), Engine::Color(0.0f, 0.0f, 0.0f, 1.0f), {1.0f, 0.0f, 0.0f, 0.0f});
}

} // namespace

std::vector<ToolsManager::ControllerInfo> WheelToolTemplates::All()
{
    // The controller kind is written twice in an entry, once as the list's key and once for the
    // template; the two must stay equal, and the template's class must match the callback's
    // parameter.
    return {
        {EToolController::WheelRimFenderBrush,
         ControllerTemplate<WheelRimFenderBrush>(EToolController::WheelRimFenderBrush,
                                                 ControllerSettings(EDetailingTool::Brush, RestOffset, true),
                                                 [](WheelRimFenderBrush& tool) {
                                                     // This tool has no separate brush node, so the suds
                                                     // hang on the tool itself and follow its every move.
                                                     tool._brushParticleSystem = ToolEffects::Suds(tool.transform());
                                                 })},
        {EToolController::WheelRimHolesBrush,
         ControllerTemplate<WheelRimHolesBrush>(EToolController::WheelRimHolesBrush,
                                                ControllerSettings(EDetailingTool::Brush, RestOffset, true, ESkinVariantKey::BrushWoolie),
                                                DressHolesBrush)},
        {EToolController::WheelRimSpray,
         ControllerTemplate<WheelRimSpray>(EToolController::WheelRimSpray, ControllerSettings(EDetailingTool::Spray, RestOffset, true),
                                           [](WheelRimSpray&) {})},
        {EToolController::WheelRimBrush,
         ControllerTemplate<WheelRimBrush>(EToolController::WheelRimBrush,
                                           ControllerSettings(EDetailingTool::Brush, RestOffset, true, ESkinVariantKey::ScrubBrush),
                                           [](WheelRimBrush& tool) {
                                               tool._brushParticleSystem = ToolEffects::Suds(tool.transform());
                                               // The component is added to the tool's own object
                                               // and the pointer kept in the tool, so both live and
                                               // die together.
                                               tool._toolConstVibration = tool.gameObject()->AddComponent<ToolConstVibration>();
                                           })},
    };
}

} // namespace Content::Tools
