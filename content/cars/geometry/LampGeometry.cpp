/*
 * Works out where the head and tail lights sit on the body and turns such an outline into a closed
 * lamp mesh. HeadLight and TailLight choose size and position from the car's shape, and Corner
 * casts that position onto the skin; the caller then hands the outline to Lamp. The surface and
 * projector are held by reference and must outlive this object.
 */
#include "content/cars/geometry/LampGeometry.h"

namespace Content::Cars {

using Engine::Vector3;

LampGeometry::LampGeometry(const BodySurface& surface, const BodyProjector& projector) : _surface(surface), _projector(projector) {}

SkinOutline LampGeometry::Corner(bool left, bool front, float x, float y, float halfWidth, float halfHeight, float exponent) const
{
    const BodyStations& st = _surface.stations();
    const float side = left ? -1.0f : 1.0f;
    const Vector3 along = front ? Vector3::forward() : Vector3::back();
    Vector3 centre(side * x, y, front ? st.Nose : st.Tail);
    // Face the way the corner faces, a little more toward the end than the skin does.
    Vector3 normal = along;
    // When the cast misses, the outline stays at the nose or tail plane and faces straight along
    // the car.
    if (const auto hit = _projector.Cast(centre, along)) {
        centre = hit->Point;
        // A skin normal 45 degrees off the car's axis ends up about 27 degrees off it.
        normal = (hit->Normal * 0.6f + along * 0.4f).normalized();
    }
    const SkinOutline outline = SkinOutline::Facing(centre, normal, halfWidth, halfHeight, exponent, 4, 28);
    return outline;
}

SkinOutline LampGeometry::HeadLight(bool left) const
{
    const CarShape& s = _surface.shape();
    const float halfWidth = _surface.HalfWidthAt(_surface.stations().LoftFront);
    float height = 0.055f, exponent = 3.2f;
    switch (s.Style) {
    case ECarBodyStyle::Coupe: height = 0.042f; exponent = 2.6f; break;
    case ECarBodyStyle::Suv: height = 0.07f; exponent = 4.5f; break;
    case ECarBodyStyle::Hatchback: height = 0.06f; exponent = 2.4f; break;
    case ECarBodyStyle::Sedan: break;
    }
    const float width = 0.15f * s.Width / 1.8f;
    // Subtracting the lamp's own half size keeps its outer edge 0.09 inside the body's half width
    // and its top 0.045 below NoseHeight, whatever the style's height.
    return Corner(left, true, halfWidth - width - 0.09f, s.NoseHeight - height - 0.045f, width, height, exponent);
}

SkinOutline LampGeometry::TailLight(bool left) const
{
    const CarShape& s = _surface.shape();
    const float halfWidth = _surface.HalfWidthAt(_surface.stations().LoftRear);
    const float height = s.Style == ECarBodyStyle::Suv ? 0.09f : 0.055f;
    const float width = 0.14f * s.Width / 1.8f;
    return Corner(left, false, halfWidth - width - 0.07f, s.TailHeight - height - 0.07f, width, height, 3.5f);
}

MeshSection LampGeometry::Lamp(const SkinOutline& outline) const
{
    return BodyProjector::Shell(_projector.Patch(outline), 0.006f, 0.03f, 2, 0, 1);
}

} // namespace Content::Cars
