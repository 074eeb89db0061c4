#pragma once
// Turns a finished job into reward lines: the job's own line, then the selected garage's bonus.
#include "career/jobs/GameJobReward.h"

#include <vector>

namespace Engine {
class DiContainer;
}

namespace Career {

class GameJob;
class OwnedGaragesManager;
struct GaragesCollection;

class GameJobRewardsResolver {
public:
    GameJobRewardsResolver() = default;
    GameJobRewardsResolver(OwnedGaragesManager& ownedGarages, const GaragesCollection& garages)
        : _ownedGarages(&ownedGarages), _garages(&garages) {}

    void Inject(Engine::DiContainer& container);

    // Gold is scaled in single precision and truncated toward zero; the garage bonus is that
    // of the garage selected now.
    std::vector<GameJobReward> GetRewards(const GameJob& job, float goldMultiplier) const;

private:
    OwnedGaragesManager* _ownedGarages = nullptr;
    const GaragesCollection* _garages = nullptr;
};

} // namespace Career
