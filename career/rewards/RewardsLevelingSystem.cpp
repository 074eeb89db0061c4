/*
 * Reads the saved chest track and looks up the experience step for its level, changing nothing.
 * Construct must run before either read, because both use the save manager without a check; the
 * step table may be missing.
 */
#include "career/rewards/RewardsLevelingSystem.h"

#include "career/rewards/LevelsRequiredExp.h"
#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "engine/di/DiContainer.h"

#include <algorithm>

namespace Career {

void RewardsLevelingSystem::Inject(Engine::DiContainer& container)
{
    Construct(*container.Resolve<Persistent::IPersistentManager>(),
              container.TryResolve<LevelsRequiredExp>(LevelsRequiredExp::BindingId));
}

void RewardsLevelingSystem::Construct(Persistent::IPersistentManager& persistent,
                                      const LevelsRequiredExp* levelsRequiredExp)
{
    _persistent = &persistent;
    _levelsRequiredExp = levelsRequiredExp;
}

int RewardsLevelingSystem::Exp() const
{
    return _persistent->GetInstance<Persistent::GameState>()->RewardsLevelingState.Experience;
}

int RewardsLevelingSystem::NextLevelExp() const
{
    if (!_levelsRequiredExp || _levelsRequiredExp->NextLevelExp.empty()) return 0;
    const auto& steps = _levelsRequiredExp->NextLevelExp;
    const int level = _persistent->GetInstance<Persistent::GameState>()->RewardsLevelingState.Level;
    // With three steps, level 1 reads index 1, level 7 reads 2 and level -1 reads 0. An empty
    // table has returned above, so the upper bound is at least 0.
    return steps[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(steps.size()) - 1))];
}

} // namespace Career
