/*
 * Numbers the controllers from 0 without gaps, which is what lets ToString use a value directly as
 * a table index.
 */
#pragma once
// The controller templates that stages activate.
#include <string>

namespace Detailing::Tools {

enum class EToolController {
    ExteriorFoamEmitter = 0,
    ExteriorPressureWasher = 1,
    ExteriorWaterCloth = 2,
    LightPolisher = 3,
    LightSpray = 4,
    MirrorCloth = 5,
    MirrorSpray = 6,
    MatFoamEmitter = 7,
    MatPad = 8,
    MatPressureWasher = 9,
    InteriorGenericElementBrush = 10,
    InteriorGenericElementFoam = 11,
    InteriorGenericElementCloth = 12,
    ExteriorScratchesLamp = 13,
    ExteriorScratchesPad = 14,
    ExteriorScratchesPaint = 15,
    HardDirtPolisher = 16,
    CarSeatFoamEmitter = 17,
    CarSeatPad = 18,
    CarSeatWaterVacuum = 19,
    InteriorElementsCleaner = 20,
    Sandpaper = 21,
    SeatSprayPaint = 22,
    InteriorParticlesVacuum = 23,
    TrashCanController = 24,
    WheelRimBrush = 25,
    WheelRimFenderBrush = 26,
    WheelRimHolesBrush = 27,
    WheelRimSpray = 28,
    WindowHammer = 29,
    WindowCloth = 30,
    WindowSpray = 31,
    PrepareCarCloth = 32,
};

// One more than the last value, 32. It sizes the name table, so a new controller needs the enum,
// this count and the table changed together; with the count left at 33, a controller numbered 33
// would read as "33".
inline constexpr int ToolControllerCount = 33;

// The value's name; a value outside the list reads as its number.
std::string ToString(EToolController controller);

} // namespace Detailing::Tools
