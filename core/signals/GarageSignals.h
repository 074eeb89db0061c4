/*
 * Garage events as small values: those about a particular garage own its id, while the animation
 * and loaded signals are empty.
 */
#pragma once
// Garage signals.
#include <string>
#include <utility>


namespace Garage::Signals {

class GarageUnlockedSignal {
public:
    explicit GarageUnlockedSignal(std::string garageId) : GarageId(std::move(garageId)) {}
    std::string GarageId;
};

class GarageUpgradedSignal {
public:
    // Going from level 2 to 3 gives OldLevel 2 and NewLevel 3; a swapped pair would compile.
    GarageUpgradedSignal(std::string garageId, int oldLevel, int newLevel) : GarageId(std::move(garageId)), OldLevel(oldLevel), NewLevel(newLevel) {}
    std::string GarageId;
    int OldLevel;
    int NewLevel;
};

class GarageUpgradeAnimationBeginSignal {};

class GarageUpgradeAnimationEndSignal {};

class GarageChangedSignal {
public:
    explicit GarageChangedSignal(std::string garageId) : GarageId(std::move(garageId)) {}
    std::string GarageId;
};

class GarageLoadedSignal {};

} // namespace Garage::Signals
