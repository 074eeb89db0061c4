/*
 * Maps a car surface to fixed material values through one switch and keeps no state. Each row
 * gives base colour, metallic, smoothness and, where needed, the transparent flag, which otherwise
 * stays false.
 */
#include "content/cars/geometry/CarSurfaceLooks.h"

namespace Content::Cars {

using Engine::Color;

CarSurfaceLook CarSurfaceLooks::Of(ECarSurface surface)
{
    switch (surface) {
    // White is neutral: a paint colour multiplied onto it comes out unchanged.
    case ECarSurface::Paint: return {Color(1.0f, 1.0f, 1.0f, 1.0f), 0.4f, 0.8f};
    case ECarSurface::Trim: return {Color(0.06f, 0.06f, 0.065f, 1.0f), 0.0f, 0.35f};
    case ECarSurface::Chrome: return {Color(0.85f, 0.86f, 0.88f, 1.0f), 1.0f, 0.9f};
    case ECarSurface::Glass: return {Color(0.08f, 0.11f, 0.13f, 0.42f), 0.6f, 0.95f, true};
    case ECarSurface::HeadLightLens: return {Color(0.92f, 0.93f, 0.88f, 1.0f), 0.3f, 0.95f};
    case ECarSurface::TailLightLens: return {Color(0.72f, 0.04f, 0.04f, 1.0f), 0.2f, 0.9f};
    case ECarSurface::LampHousing: return {Color(0.18f, 0.18f, 0.2f, 1.0f), 0.6f, 0.7f};
    case ECarSurface::MirrorGlass: return {Color(0.55f, 0.6f, 0.65f, 1.0f), 1.0f, 0.95f};
    case ECarSurface::Rubber: return {Color(0.045f, 0.045f, 0.05f, 1.0f), 0.0f, 0.2f};
    case ECarSurface::RimMetal: return {Color(0.78f, 0.79f, 0.81f, 1.0f), 0.45f, 0.7f};
    case ECarSurface::BrakeMetal: return {Color(0.3f, 0.29f, 0.28f, 1.0f), 0.7f, 0.4f};
    case ECarSurface::Headliner: return {Color(0.62f, 0.6f, 0.56f, 1.0f), 0.0f, 0.1f};
    case ECarSurface::InteriorPlastic: return {Color(0.14f, 0.14f, 0.15f, 1.0f), 0.0f, 0.3f};
    case ECarSurface::Upholstery: return {Color(0.3f, 0.26f, 0.22f, 1.0f), 0.0f, 0.15f};
    case ECarSurface::Carpet: return {Color(0.09f, 0.09f, 0.1f, 1.0f), 0.0f, 0.05f};
    // The opacity is 0, so alpha blending shows none of this base colour until something raises
    // it.
    case ECarSurface::Foam: return {Color(1.0f, 1.0f, 1.0f, 0.0f), 0.0f, 0.4f, true};
    case ECarSurface::Mud: return {Color(0.3f, 0.22f, 0.13f, 1.0f), 0.0f, 0.1f};
    case ECarSurface::FloorMat: return {Color(0.2f, 0.21f, 0.23f, 1.0f), 0.0f, 0.25f};
    case ECarSurface::NumberPlate: return {Color(0.86f, 0.87f, 0.84f, 1.0f), 0.0f, 0.5f};
    }
    // Reached by a value that has no case above. The switch has no default label, so a compiler
    // that checks enum switches can report a newly added surface.
    return {};
}

} // namespace Content::Cars
