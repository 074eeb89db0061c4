#pragma once
// The eleven tuning categories; authored and saved as these integers.
namespace Cars::Tuning {

enum class ECarPartCategory {
    BumpersFront = 0,
    BumpersRear = 1,
    Hood = 2,
    Spoilers = 3,
    HeadLights = 4,
    TailLights = 5,
    GearStick = 6,
    FootPedals = 7,
    Mirrors = 8,
    RearViewMirrors = 9,
    SteeringWheels = 10,
};

} // namespace Cars::Tuning
