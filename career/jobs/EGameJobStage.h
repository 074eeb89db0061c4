#pragma once
// The job stages in the order a job plays and shows them; saved as these integers.

namespace Career {

enum class EGameJobStage {
    ExteriorFoam = 0,
    PressureWasher = 1,
    RemoveHardDirt = 2,
    WipeWaterExterior = 3,
    RemoveScratches = 4,
    CleanWheels = 5,
    ReplaceWindow = 6,
    CleanWindows = 7,
    CleanLights = 8,
    CleanMirrors = 9,
    CollectTrash = 10,
    InteriorDisassembly = 11,
    InteriorVacuum = 12,
    CleanMats = 13,
    CleanSeats = 14,
    CleanInteriorElements = 15,
    InteriorAssembly = 16,
    Tuning = 17,
    PrepareForSell = 18,
};

inline constexpr int GameJobStageCount = 19;

} // namespace Career
