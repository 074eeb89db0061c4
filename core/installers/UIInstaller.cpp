/*
 * Binds the main scene's UI objects, most of which are already authored under the canvas that
 * carries the UI manager. Those are searched for and bound as found, and one that is absent simply
 * gets no binding. The reward animations come through their own installer, and the two previews
 * managers are built by the container.
 */
#include "core/installers/UIInstaller.h"

#include "content/ui/FlyingIconsTemplate.h"
#include "core/ui/UIManager.h"
#include "core/ui/particles/ParticlesOverUI.h"
#include "core/ui/particles/ParticlesUI2d.h"
#include "core/ui/rewards/RewardsAnimationsInstaller.h"
#include "engine/core/GameObject.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "ui/gameplay/CrosshairController.h"
#include "ui/gameplay/ToolSkinPreviewsManager.h"
#include "ui/gameplay/TouchOperationController.h"
#include "ui/gameplay/TuningPartsPreviewsManager.h"

namespace Core::Installers {

void UIInstaller::InstallBindings(Engine::DiContainer& container)
{
    container.BindInstance(_uiManager);
    using Rewards = UI::RewardsAnimationsInstaller;
    // The templates are passed by position: gold, premium, experience, likes. Keep this order in
    // step with what the rewards installer's constructor expects.
    Rewards rewards({Content::FlyingIconsTemplate(Rewards::GoldId), Content::FlyingIconsTemplate(Rewards::PremiumId),
                     Content::FlyingIconsTemplate(Rewards::ExpId), Content::FlyingIconsTemplate(Rewards::LikesId)});
    container.Install(rewards);
    // The UI particle layers are authored under the UI canvas.
    Engine::GameObject* canvas = _uiManager.gameObject();
    // A canvas without this layer still installs, but then nothing can resolve ParticlesUI2d
    // through this binding.
    if (auto* particles = canvas->GetComponentInChildren<UI::ParticlesUI2d>(true))
        container.BindInstance(*particles);
    if (auto* overUi = canvas->GetComponentInChildren<UI::ParticlesOverUI>(true))
        container.BindInstance(*overUi);
    // The hold ring and the crosshair are authored under the canvas too.
    if (auto* touch = canvas->GetComponentInChildren<UI::TouchOperationController>(true))
        container.BindInstance(*touch);
    // The detailing tools see the crosshair only through their interface, while UI code can
    // resolve the class; both get the authored component.
    if (auto* crosshair = canvas->GetComponentInChildren<UI::CrosshairController>(true))
        container.Bind<UI::CrosshairController, Detailing::Tools::ICrosshairController>().To<UI::CrosshairController>().FromInstance(*crosshair);
    container.Bind<UI::ToolSkinPreviewsManager>().AsSingle();
    container.Bind<UI::TuningPartsPreviewsManager>().AsSingle();
}

} // namespace Core::Installers
