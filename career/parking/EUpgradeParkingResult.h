/*
 * Names three outcomes of a parking upgrade, with fixed integer values.
 */
#pragma once

namespace Career {

enum class EUpgradeParkingResult {
    Success = 0,
    NoPremium = 1,
    MaxLevel = 2,
};

} // namespace Career
