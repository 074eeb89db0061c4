/*
 * Numbers the pictures of stages and activities. ActivityIcons casts a job stage straight to the
 * icon of the same value, so these numbers must stay aligned with EGameJobStage.
 */
#pragma once
// The picture of a job stage or activity.
namespace Core::Catalogues {

enum class EActivityIcon {
    FoamEmitter = 0,
    PressureWasher = 1,
    HardDirtPolisher = 2,
    WaterWipe = 3,
    RemoveScratches = 4,
    CleanWheels = 5,
    ReplaceWindow = 6,
    CleanWindows = 7,
    CleanLights = 8,
    CleanMirrors = 9,
    CollectTrash = 10,
    InteriorDisassembly = 11,
    VacuumCleaner = 12,
    CleanMats = 13,
    CleanSeats = 14,
    CleanInteriorElements = 15,
    InteriorAssembly = 16,
    Tuning = 17,
    // Lies past Tuning, the last stage mapped; a further value needs a larger count in
    // ActivityIcons, now 19 for 0 to 18.
    Photo = 18,
};

} // namespace Core::Catalogues
