#include "content/tools/InteriorToolTemplates.h"

#include "content/audio/ToolSfxTemplates.h"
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

// The controller's object, inactive, with its settings; `add` puts the controller on it.
template <typename TTool>
Engine::Template ToolTemplate(EToolController controller, ADetailingTool::ToolSettings settings, std::function<void(TTool&)> dress)
{
    return Engine::Template(
        [controller, settings, dress](Engine::Transform* parent) {
            Engine::GameObject* object = Engine::GameObject::Create(ToString(controller), parent, false);
            auto* tool = object->AddComponent<TTool>();
            tool->SetSettings(settings);
            dress(*tool);
            Audio::AddToolSfx(*object, controller);
            return object;
        },
        true, "tools/controllers/" + ToString(controller));
}

ADetailingTool::ToolSettings Settings(EDetailingTool kind, Vector3 offset, bool keepAtStart,
                                      ESkinVariantKey variant = ESkinVariantKey::Default)
{
    ADetailingTool::ToolSettings settings;
    settings.DetailingTool = kind;
    settings.SkinVariantKey = variant;
    settings.InitialOffsetFromCamera = offset;
    settings.KeepAtInitialPositionOnEnable = keepAtStart;
    return settings;
}

Engine::SpherePainter* Painter(Engine::GameObject& tool, const Engine::Color& paint, const Engine::Vector4& channels)
{
    auto* sphere = Engine::GameObject::Create("Painter", tool.transform())->AddComponent<Engine::SpherePainter>();
    sphere->SetColor(paint);
    sphere->SetOpacity(1.0f);
    sphere->SetBlendMode(Engine::BlendMode::Replace, channels);
    return sphere;
}

} // namespace

std::vector<ToolsManager::ControllerInfo> InteriorToolTemplates::All()
{
    return {
        {EToolController::InteriorParticlesVacuum,
         ToolTemplate<InteriorParticlesVacuum>(EToolController::InteriorParticlesVacuum,
                                               Settings(EDetailingTool::Vacuum, {0.15f, -0.2f, 0.6f}, true),
                                               [](InteriorParticlesVacuum& tool) {
                                                   tool._toolConstVibration = tool.gameObject()->AddComponent<ToolConstVibration>();
                                                   tool.SuctionSFX = tool.gameObject()->AddComponent<InteriorVacuumCleanerSFX>();
                                               })},
        // Low on the right of the view, big enough to aim the trash at.
        {EToolController::TrashCanController,
         ToolTemplate<TrashCanController>(EToolController::TrashCanController,
                                          Settings(EDetailingTool::TrashCan, {0.22f, -0.3f, 0.9f}, false),
                                          [](TrashCanController&) {})},
        // The damage texture is clean where it is transparent black.
        {EToolController::SeatSprayPaint,
         ToolTemplate<SeatSprayPaint>(EToolController::SeatSprayPaint,
                                      Settings(EDetailingTool::Spray, {0.15f, -0.2f, 0.6f}, true, ESkinVariantKey::SprayGun),
                                      [](SeatSprayPaint& tool) {
                                          tool._paintSphere = Painter(*tool.gameObject(), Engine::Color(0, 0, 0, 0), {1, 1, 1, 1});
                                          tool._toolConstVibration = tool.gameObject()->AddComponent<ToolConstVibration>();
                                      })},
        {EToolController::MatFoamEmitter,
         ToolTemplate<CarMatFoamEmitter>(EToolController::MatFoamEmitter,
                                         Settings(EDetailingTool::Spray, {0.15f, -0.2f, 0.6f}, true, ESkinVariantKey::SprayFoam),
                                         [](CarMatFoamEmitter& tool) {
                                             tool._paintSphere = Painter(*tool.gameObject(), Engine::Color(1, 1, 1, 1), {1, 0, 0, 0});
                                             tool._toolConstVibration = tool.gameObject()->AddComponent<ToolConstVibration>();
                                         })},
    };
}

} // namespace Content::Tools
