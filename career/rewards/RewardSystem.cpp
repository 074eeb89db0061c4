#include "career/rewards/RewardSystem.h"

#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "engine/di/DiContainer.h"

namespace Career {

void RewardSystem::Inject(Engine::DiContainer& container)
{
    _persistent = container.Resolve<Persistent::IPersistentManager>();
}

void RewardSystem::EnqueueReward(const std::string& id)
{
    auto state = _persistent->GetInstance<Persistent::GameState>();
    if (!state->RewardsState)
        state->RewardsState = std::make_shared<RewardsState>();
    state->RewardsState->PendingRewardsIds.push_back(id);
    _persistent->SetDirty<Persistent::GameState>();
}

} // namespace Career
