/*
 * Registers one single-instance binding of the same particle component per reward id, so the id
 * alone tells the four effects apart when one is resolved.
 */
#include "core/ui/rewards/RewardsAnimationsInstaller.h"

#include "core/ui/rewards/RewardAnimationFlyingParticles.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"

#include <utility>

namespace UI {

void RewardsAnimationsInstaller::InstallBindings(Engine::DiContainer& container)
{
    // The table holds pointers into _templates, so the templates themselves are not copied into
    // it.
    const std::pair<const char*, const Engine::Template*> bindings[] = {
        {GoldId, &_templates.Gold}, {PremiumId, &_templates.Premium}, {ExpId, &_templates.Exp}, {LikesId, &_templates.Likes}};
    for (const auto& [id, source] : bindings)
        container.Bind<RewardAnimationFlyingParticles>().FromTemplate(*source).AsSingle().WithId(id);
}

} // namespace UI
