#pragma once
// A coarser grouping of the job stages, used only by the activity-icon table.

namespace Career {

enum class EGameJobTask {
    ExteriorCleaning = 0,
    RemoveHardDirt = 1,
    RemoveScratches = 2,
    CleanWheels = 3,
    ReplaceWindow = 4,
    CleanWindows = 5,
    CleanLights = 6,
    CleanMirrors = 7,
    CollectTrash = 8,
    Vacuuming = 9,
    CleanMats = 10,
    CleanSeats = 11,
    CleanInteriorElements = 12,
    Tuning = 13,
    PrepareForSell = 14,
};

} // namespace Career
