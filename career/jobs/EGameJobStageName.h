#pragma once
// A job stage's name as text ("CleanWheels"), as analytics and the tutorial hear it.
#include "career/jobs/EGameJobStage.h"

namespace Career {

inline const char* ToString(EGameJobStage stage)
{
    static const char* const names[GameJobStageCount] = {
        "ExteriorFoam",   "PressureWasher",      "RemoveHardDirt", "WipeWaterExterior", "RemoveScratches",
        "CleanWheels",    "ReplaceWindow",       "CleanWindows",   "CleanLights",       "CleanMirrors",
        "CollectTrash",   "InteriorDisassembly", "InteriorVacuum", "CleanMats",         "CleanSeats",
        "CleanInteriorElements", "InteriorAssembly", "Tuning",     "PrepareForSell"};
    const int index = static_cast<int>(stage);
    return index >= 0 && index < GameJobStageCount ? names[index] : "Unknown";
}

} // namespace Career
