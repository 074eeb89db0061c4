/*
 * Holds the built-in car shapes and looks them up by id. One builder per model starts from the
 * defaults in CarShape and overwrites the fields where that model differs, so changing a default
 * also reshapes the models that leave that field alone. The builders run once, when the list is
 * first asked for; lookups then scan that same list.
 */
#include "content/cars/geometry/CarShapes.h"

namespace Content::Cars {

namespace {

// The rear overhang has no field: it is what remains of Length, here 3.95 - 0.72 - 2.52 = 0.71 m.
// Raising Wheelbase alone therefore moves the rear axle toward the tail.
CarShape HatchMini()
{
    CarShape s;
    s.Id = "hatch_mini";
    s.Style = ECarBodyStyle::Hatchback;
    s.Length = 3.95f;
    s.Width = 1.69f;
    s.Height = 1.48f;
    s.Wheelbase = 2.52f;
    s.FrontOverhang = 0.72f;
    s.GroundClearance = 0.15f;
    s.WheelRadius = 0.29f;
    s.TyreWidth = 0.185f;
    s.RimRatio = 0.62f;
    s.RimSpokes = 4;
    s.NoseHeight = 0.72f;
    s.CowlHeight = 0.93f;
    s.CowlPosition = 1.06f;
    s.WindscreenRun = 0.74f;
    s.RoofRearPosition = 3.45f;
    s.RearWindowRun = 0.3f;
    s.DeckHeight = 1.0f;
    s.TailHeight = 0.97f;
    s.BeltHeight = 0.94f;
    s.BeltRise = 0.05f;
    s.RoofWidthRatio = 0.8f;
    s.NoseTaper = 0.06f;
    s.TailTaper = 0.04f;
    s.NoseRoundness = 0.22f;
    s.TailRoundness = 0.12f;
    s.DoorCount = 4;
    return s;
}

// Leans on the defaults more than the other models do: wheel radius, tyres, arches, nose height,
// cowl height and belt line all come from CarShape.
CarShape CitySedan()
{
    CarShape s;
    s.Id = "city_sedan";
    s.Style = ECarBodyStyle::Sedan;
    s.Length = 4.55f;
    s.Width = 1.79f;
    s.Height = 1.45f;
    s.Wheelbase = 2.7f;
    s.FrontOverhang = 0.92f;
    s.RimSpokes = 5;
    s.CowlPosition = 1.38f;
    s.WindscreenRun = 0.8f;
    s.RoofRearPosition = 3.1f;
    s.RearWindowRun = 0.62f;
    s.DeckHeight = 1.03f;
    s.TailHeight = 1.0f;
    return s;
}

// The arch follows the wheel: 0.33 + 0.035 gives an arch radius of 0.365 m, so a new WheelRadius
// resizes the opening too.
CarShape SportCoupe()
{
    CarShape s;
    s.Id = "sport_coupe";
    s.Style = ECarBodyStyle::Coupe;
    s.Length = 4.45f;
    s.Width = 1.86f;
    s.Height = 1.28f;
    s.Wheelbase = 2.6f;
    s.FrontOverhang = 0.95f;
    s.GroundClearance = 0.12f;
    s.WheelRadius = 0.33f;
    s.TyreWidth = 0.245f;
    s.RimRatio = 0.72f;
    s.RimSpokes = 10;
    s.ArchClearance = 0.035f;
    s.NoseHeight = 0.64f;
    s.CowlHeight = 0.86f;
    s.CowlPosition = 1.55f;
    s.WindscreenRun = 0.8f;
    s.RoofRearPosition = 2.9f;
    s.RearWindowRun = 0.95f;
    s.DeckHeight = 0.95f;
    s.TailHeight = 0.93f;
    s.BeltHeight = 0.84f;
    s.BeltRise = 0.05f;
    s.RoofWidthRatio = 0.68f;
    s.FenderFlare = 0.03f;
    s.NoseRoundness = 0.26f;
    s.TailRoundness = 0.15f;
    s.RoofCrown = 0.03f;
    s.DoorCount = 2;
    s.SeatHeight = 0.38f;
    return s;
}

// Sets every field except TrackInset, so changes to the other defaults do not reach it.
CarShape OffroadTrail()
{
    CarShape s;
    s.Id = "offroad_trail";
    s.Style = ECarBodyStyle::Suv;
    s.Length = 4.6f;
    s.Width = 1.9f;
    s.Height = 1.76f;
    s.Wheelbase = 2.75f;
    s.FrontOverhang = 0.9f;
    s.GroundClearance = 0.24f;
    s.WheelRadius = 0.37f;
    s.TyreWidth = 0.25f;
    s.RimRatio = 0.6f;
    s.RimSpokes = 6;
    s.ArchClearance = 0.055f;
    s.NoseHeight = 0.98f;
    s.CowlHeight = 1.15f;
    s.CowlPosition = 1.28f;
    s.WindscreenRun = 0.62f;
    s.RoofRearPosition = 4.22f;
    s.RearWindowRun = 0.22f;
    s.DeckHeight = 1.2f;
    s.TailHeight = 1.17f;
    s.BeltHeight = 1.14f;
    s.BeltRise = 0.03f;
    s.RoofWidthRatio = 0.84f;
    s.NoseTaper = 0.05f;
    s.TailTaper = 0.03f;
    s.FenderFlare = 0.025f;
    s.NoseRoundness = 0.2f;
    s.TailRoundness = 0.12f;
    s.SideTuck = 0.03f;
    s.RoofCrown = 0.03f;
    s.DoorCount = 4;
    s.SeatHeight = 0.62f;
    return s;
}

} // namespace

const std::vector<CarShape>& CarShapes::All()
{
    // Built on the first call and kept until the program ends, so references to it stay valid. The
    // order here is the order callers see.
    static const std::vector<CarShape> shapes{HatchMini(), CitySedan(), SportCoupe(), OffroadTrail()};
    return shapes;
}

// Ids must match exactly, case included. The result is a copy, so changing it leaves the catalogue
// as it was.
std::optional<CarShape> CarShapes::Find(std::string_view id)
{
    for (const CarShape& shape : All())
        if (shape.Id == id)
            return shape;
    return std::nullopt;
}

} // namespace Content::Cars
