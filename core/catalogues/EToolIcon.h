#pragma once
// The picture of a detailing tool.
namespace Core::Catalogues {

enum class EToolIcon {
    FoamEmitter = 0,
    PressureWasher = 1,
    Polisher = 2,
    Spray = 3,
    Cloth = 4,
    WaterVacuum = 5,
    Lamp = 6,
    BrushSmall = 7,
    Vacuum = 8,
    Sandpaper = 9,
    RimBrush = 10,
    FenderBrush = 11,
    WindowHammer = 12,
};

} // namespace Core::Catalogues
