#pragma once
// The one component that turns rewards into game state. For now it keeps the queue of rewards
// waiting to be claimed (level-up rewards) in the save.
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"

#include <string>

namespace Persistent {
class IPersistentManager;
}

namespace Career {

class RewardSystem : public Engine::Component, public Engine::IInjectable {
public:
    void Inject(Engine::DiContainer& container) override;
    void Construct(Persistent::IPersistentManager& persistent) { _persistent = &persistent; }

    // Appends the id to RewardsState.PendingRewardsIds (an id may be queued twice).
    void EnqueueReward(const std::string& id);

private:
    Persistent::IPersistentManager* _persistent = nullptr;
};

} // namespace Career
