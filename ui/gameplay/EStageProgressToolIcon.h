#pragma once
// The tool pictured on a stage's progress panel.
#include <string>

namespace UI {

enum class EStageProgressToolIcon {
    FoamGun = 0,
    PressureWasher = 1,
    FenderBrush = 2,
    RimBrush = 3,
    Hammer = 4,
    VacuumCleaner = 5,
    Rug = 6,
    Spray = 7,
    TrashCan = 8,
    Polisher = 9,
    Light = 10,
};

std::string ToString(EStageProgressToolIcon tool);

} // namespace UI
