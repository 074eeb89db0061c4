#pragma once
// A new player's save: current version, 100 gold and 50 premium, level 1, the exterior-cleaning
// tools at their first tier, no garage. Sub-states left missing are filled by the validation
// that the caller runs next.
#include "core/save/IInitialSaveDataProvider.h"

namespace Persistent {

class InitialSaveDataProvider final : public IInitialSaveDataProvider {
public:
    static constexpr int StartingGold = 100;
    static constexpr int StartingPremium = 50;
    static constexpr int StartingLevel = 1;

    std::shared_ptr<GameState> Get() override;
};

} // namespace Persistent
