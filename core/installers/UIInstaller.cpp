#include "core/installers/UIInstaller.h"

#include "content/ui/FlyingIconsTemplate.h"
#include "core/ui/UIManager.h"
#include "core/ui/particles/ParticlesOverUI.h"
#include "core/ui/particles/ParticlesUI2d.h"
#include "core/ui/rewards/RewardAnimationFlyingParticles.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"

namespace Core::Installers {

void UIInstaller::InstallBindings(Engine::DiContainer& container)
{
    container.BindInstance(_uiManager);
    // The reward fly-ins, one per kind; each is made from its template when first asked for.
    for (const char* id : {"gold", "premium", "exp", "likes"})
        container.Bind<UI::RewardAnimationFlyingParticles>().FromTemplate(Content::FlyingIconsTemplate(id)).AsSingle().WithId(id);
    // The UI particle layers are authored under the UI canvas.
    Engine::GameObject* canvas = _uiManager.gameObject();
    if (auto* particles = canvas->GetComponentInChildren<UI::ParticlesUI2d>(true))
        container.BindInstance(*particles);
    if (auto* overUi = canvas->GetComponentInChildren<UI::ParticlesOverUI>(true))
        container.BindInstance(*overUi);
}

} // namespace Core::Installers
