/*
 * Numbers the hint kinds from 0 to 35 without gaps, so that a value can serve as an array index as
 * well as a saved integer. Existing numbers must not change, or old saves would name other hints;
 * a new kind goes at the end, together with ETutorialCount and the name array.
 */
#pragma once
// The detailing hint kinds; saved as these integers once a hint has been shown.

namespace Tutorial {

enum class ETutorial {
    CarLightsSpray = 0,
    CarLightsPolisher = 1,
    CarMirrorsSpray = 2,
    CarMirrorsCloth = 3,
    InteriorElementsFoam = 4,
    InteriorElementsBrush = 5,
    InteriorElementsCloth = 6,
    MatsFoam = 7,
    MatsPad = 8,
    MatsWater = 9,
    SeatsFoam = 10,
    SeatsPad = 11,
    SeatsVacuumWater = 12,
    SeatsSandpaper = 13,
    SeatsPaint = 14,
    WheelsBrushRimHoles = 15,
    WheelsBrushFender = 16,
    WheelsSpray = 17,
    WheelsBrush = 18,
    WindowsSpray = 19,
    WindowsCloth = 20,
    TrashCan = 21,
    FoamEmitter = 22,
    InteriorAssembly = 23,
    InteriorDisassembly = 24,
    VacuumCleaner = 25,
    PressureWasher = 26,
    HardDirtPolisher = 27,
    ScratchesLamp = 28,
    ScratchesPolisher = 29,
    ReplaceWindowHammer = 30,
    ReplaceWindowInsert = 31,
    WipeWater = 32,
    ContinueButton = 33,
    OpenSingleChest = 34,
    PhotoModeRotateCamera = 35,
};

} // namespace Tutorial
