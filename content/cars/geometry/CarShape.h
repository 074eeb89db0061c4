#pragma once
// What a generated car looks like, in numbers: its size, where its wheels, windscreen and roof
// sit, and a few style values. The geometry generator turns one of these into every mesh of a
// car model; two shapes that differ here give cars that look different. Lengths are metres,
// stations ("...Position") are measured backwards from the nose, heights up from the ground.
#include <string>

namespace Content::Cars {

enum class ECarBodyStyle {
    Hatchback, // short tail, the rear window falls to a tailgate
    Sedan,     // three boxes: bonnet, cabin, boot deck
    Coupe,     // low, two doors, long sloping rear window
    Suv,       // tall, high off the ground, near-vertical tailgate
};

struct CarShape {
    std::string Id;
    ECarBodyStyle Style = ECarBodyStyle::Sedan;

    // -- overall size
    float Length = 4.5f;
    float Width = 1.8f;  // body, mirrors not included
    float Height = 1.45f; // roof
    float Wheelbase = 2.7f;
    float FrontOverhang = 0.9f; // nose to front axle
    float GroundClearance = 0.16f;

    // -- wheels
    float WheelRadius = 0.315f; // tyre outside radius
    float TyreWidth = 0.21f;
    float RimRatio = 0.66f;     // rim radius / wheel radius
    float ArchClearance = 0.045f; // arch radius - wheel radius
    float TrackInset = 0.03f;   // body side to tyre outside face
    int RimSpokes = 5;          // holes between them: as many

    // -- side profile
    float NoseHeight = 0.74f;   // top of the nose, where the bonnet starts
    float CowlHeight = 0.95f;   // bonnet at the windscreen's foot
    float CowlPosition = 1.35f; // windscreen foot, from the nose
    float WindscreenRun = 0.78f; // windscreen length seen from the side
    float RoofRearPosition = 3.05f; // end of the roof, from the nose
    float RearWindowRun = 0.62f;
    float DeckHeight = 1.02f;   // boot deck at the rear window's foot
    float TailHeight = 0.99f;   // top of the tail
    float BeltHeight = 0.96f;   // lower edge of the side windows at the front door
    float BeltRise = 0.04f;     // how much that line climbs toward the rear

    // -- plan view and sections
    float RoofWidthRatio = 0.76f; // roof width / body width
    float NoseTaper = 0.07f;    // each side narrower at the nose than amidships
    float TailTaper = 0.05f;
    float FenderFlare = 0.0f;   // extra width over the wheels, each side
    float NoseRoundness = 0.24f; // how far back the nose rounds off into the sides
    float TailRoundness = 0.16f;
    float SideTuck = 0.035f;    // how far the sides curve in toward sill and window line
    float RoofCrown = 0.035f;   // roof centre above its edges

    // -- openings and cabin
    int DoorCount = 4;          // 2 or 4
    float SeatHeight = 0.45f;   // top of the front seat cushions
};

} // namespace Content::Cars
