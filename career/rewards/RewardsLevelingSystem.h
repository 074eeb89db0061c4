#pragma once
// Reads of the earlier chest track for the jobs panel: its experience and the experience of its
// next level.
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"

namespace Persistent {
class IPersistentManager;
}

namespace Career {

struct LevelsRequiredExp;

class RewardsLevelingSystem : public Engine::Component, public Engine::IInjectable {
public:
    void Inject(Engine::DiContainer& container) override;
    void Construct(Persistent::IPersistentManager& persistent, const LevelsRequiredExp* levelsRequiredExp);

    int Exp() const;
    // The step at the track level clamped to the table; 0 for an empty table.
    int NextLevelExp() const;

private:
    Persistent::IPersistentManager* _persistent = nullptr;
    const LevelsRequiredExp* _levelsRequiredExp = nullptr;
};

} // namespace Career
