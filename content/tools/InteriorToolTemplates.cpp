/*
 * Builds the list pairing each interior tool's controller id with the template that creates it.
 * The lambdas add the parts a tool needs, such as vibration, suction sound or a painter, and store
 * them in the tool's fields while its object is still inactive. The two painting tools differ
 * mainly in what their painter writes: one erases a texture, the other fills a mask.
 */
#include "content/tools/InteriorToolTemplates.h"

#include "content/tools/ControllerTemplateParts.h"
#include "core/AppConstants.h"
#include "detailing/tools/CarMatFoamEmitter.h"
#include "detailing/tools/InteriorParticlesVacuum.h"
#include "detailing/tools/SeatSprayPaint.h"
#include "detailing/tools/ToolConstVibration.h"
#include "detailing/tools/TrashCanController.h"
#include "detailing/tools/sfx/InteriorVacuumCleanerSFX.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/paint/SpherePainter.h"

#include <functional>

namespace Content::Tools {

namespace {

using namespace Detailing::Tools;
using Engine::Vector3;

} // namespace

std::vector<ToolsManager::ControllerInfo> InteriorToolTemplates::All()
{
    // The vacuum and both sprays share one rest offset and keep it on enable; the trash can sits
    // lower and further away, and does not. The sprays also name a skin variant, while the others
    // take the default.
    return {
        {EToolController::InteriorParticlesVacuum,
         ControllerTemplate<InteriorParticlesVacuum>(EToolController::InteriorParticlesVacuum,
                                               ControllerSettings(EDetailingTool::Vacuum, {0.15f, -0.2f, 0.6f}, true),
                                               [](InteriorParticlesVacuum& tool) {
                                                   tool._toolConstVibration = tool.gameObject()->AddComponent<ToolConstVibration>();
                                                   // The sound component is handed to the tool through
                                                   // SuctionSFX, separately from the sounds
                                                   // ControllerTemplate adds afterwards.
                                                   tool.SuctionSFX = tool.gameObject()->AddComponent<InteriorVacuumCleanerSFX>();
                                               })},
        // Low on the right of the view, big enough to aim the trash at.
        {EToolController::TrashCanController,
         ControllerTemplate<TrashCanController>(EToolController::TrashCanController,
                                          ControllerSettings(EDetailingTool::TrashCan, {0.22f, -0.3f, 0.9f}, false),
                                          [](TrashCanController&) {})},
        // The damage texture is clean where it is transparent black.
        {EToolController::SeatSprayPaint,
         ControllerTemplate<SeatSprayPaint>(EToolController::SeatSprayPaint,
                                      ControllerSettings(EDetailingTool::Spray, {0.15f, -0.2f, 0.6f}, true, ESkinVariantKey::SprayGun),
                                      [](SeatSprayPaint& tool) {
                                          // All four channels are replaced, alpha included. The
                                          // cabin shader weights stains by alpha, so clearing only
                                          // the colour would leave them visible.
                                          tool._paintSphere = ControllerPainter(*tool.gameObject(), Engine::Color(0, 0, 0, 0), {1, 1, 1, 1});
                                          tool._toolConstVibration = tool.gameObject()->AddComponent<ToolConstVibration>();
                                      })},
        {EToolController::MatFoamEmitter,
         ControllerTemplate<CarMatFoamEmitter>(EToolController::MatFoamEmitter,
                                         ControllerSettings(EDetailingTool::Spray, {0.15f, -0.2f, 0.6f}, true, ESkinVariantKey::SprayFoam),
                                         [](CarMatFoamEmitter& tool) {
                                             // Writes 1 to red and leaves the other channels as
                                             // they are. In the cabin shader, red 1 gives at least
                                             // 0.7 - 0.15 = 0.55, the point of full froth cover,
                                             // so noise cannot tear holes in a fully sprayed spot.
                                             tool._paintSphere = ControllerPainter(*tool.gameObject(), Engine::Color(1, 1, 1, 1), {1, 0, 0, 0});
                                             tool._toolConstVibration = tool.gameObject()->AddComponent<ToolConstVibration>();
                                         })},
    };
}

} // namespace Content::Tools
