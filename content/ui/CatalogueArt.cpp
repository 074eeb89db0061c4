/*
 * Paints small pictures in memory instead of loading them. An icon is a list of simple shapes
 * whose signed distances become antialiased white coverage on a coloured disc; the icon functions
 * pick the shapes and the colour from an enum value. The scratch and seat textures come from
 * seeded random strokes collected in an alpha buffer. Nothing is cached, so each call paints new
 * textures and the caller should keep the result if it is needed again.
 */
#include "content/ui/CatalogueArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace Content::CatalogueArt {

namespace {

using Engine::Color;
using Core::Catalogues::EActivityIcon;
using Core::Catalogues::EToolIcon;
using Cars::Tuning::ECarPartCategory;

// One shape of a pictogram, in a square from -1 to 1 (y up).
struct Shape {
    // The five floats are positional and change meaning with Type, so build shapes through the
    // four helpers below rather than by hand. A ring keeps its width in D while a bar keeps it in
    // E, and Distance reads exactly those slots.
    enum Kind { Disc, Ring, Bar, Box } Type = Disc;
    float A = 0, B = 0, C = 0, D = 0, E = 0; // disc/ring: x, y, r, (width); bar: x0, y0, x1, y1, width; box: x, y, half w, half h
};

Shape Circle(float x, float y, float r) { return {Shape::Disc, x, y, r, 0, 0}; }
Shape Hoop(float x, float y, float r, float w) { return {Shape::Ring, x, y, r, w, 0}; }
// The width is the full thickness, halved in Distance, whereas Rect takes half extents. A bar of
// width 0.16 therefore reaches 0.08 to either side of its axis.
Shape Line(float x0, float y0, float x1, float y1, float w = 0.09f) { return {Shape::Bar, x0, y0, x1, y1, w}; }
Shape Rect(float x, float y, float hw, float hh) { return {Shape::Box, x, y, hw, hh, 0}; }

// Signed distance to the shape (negative inside).
float Distance(const Shape& s, float x, float y)
{
    switch (s.Type) {
    case Shape::Disc: return std::hypot(x - s.A, y - s.B) - s.C;
    // The distance to the circle's centre line, less half the width. For Hoop(0, 0, 0.6, 0.18) the
    // ring covers radii 0.51 to 0.69.
    case Shape::Ring: return std::fabs(std::hypot(x - s.A, y - s.B) - s.C) - s.D * 0.5f;
    case Shape::Bar: {
        const float dx = s.C - s.A, dy = s.D - s.B;
        // t is the point's projection on the bar, 0 at the first end and 1 at the second. Clamping
        // it makes points beyond an end measure to that end, which gives round caps. The lower
        // bound on the squared length keeps a bar of zero length from dividing by zero; it then
        // draws as a dot.
        const float t = std::clamp(((x - s.A) * dx + (y - s.B) * dy) / std::max(dx * dx + dy * dy, 1e-6f), 0.0f, 1.0f);
        return std::hypot(x - (s.A + t * dx), y - (s.B + t * dy)) - s.E * 0.5f;
    }
    case Shape::Box: {
        // qx and qy are the distances past the box's sides, negative inside. Outside, the first
        // term is the distance to the nearest side or corner; inside, the second is the depth
        // below the nearest side. For Rect(0, 0, 0.4, 0.55) the point (0.5, 0) gives 0.1 and the
        // centre gives -0.4.
        const float qx = std::fabs(x - s.A) - s.C, qy = std::fabs(y - s.B) - s.D;
        return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f);
    }
    }
    // Reached when Type is none of the four kinds. One unit is far more than the antialiasing
    // ramp, so such a shape paints nothing.
    return 1.0f;
}

// A round badge in the group's colour with the white pictogram on it.
std::shared_ptr<Engine::Sprite> Badge(const std::string& name, Color badge, const std::vector<Shape>& shapes)
{
    // The texture's side in pixels. The square from -1 to 1 spans it, so one pixel is 2 / 128 =
    // 0.015625 units, and the edge ramps below are expressed in that unit to stay one pixel wide
    // if the size changes.
    constexpr int S = 128;
    auto texture = std::make_shared<Engine::Texture2D>(S, S);
    texture->SetName(name);
    const float pixel = 2.0f / S;
    for (int py = 0; py < S; ++py)
        for (int px = 0; px < S; ++px) {
            // Sampling at pixel centres keeps the badge symmetric: x runs from -0.992 to 0.992.
            // Row 0 is y = -0.992, the bottom of the picture.
            const float x = (px + 0.5f) * pixel - 1.0f;
            const float y = (py + 0.5f) * pixel - 1.0f;
            const float edge = std::hypot(x, y) - 0.96f;
            // Coverage of the disc: 0.5 exactly on the edge, full half a pixel inside and zero
            // half a pixel outside. The radius of 0.96 leaves room for this ramp before the
            // texture's border.
            const float inside = std::clamp(0.5f - edge / pixel, 0.0f, 1.0f);
            float mark = 0.0f;
            // Scaling the sample point by 1.45 shrinks the pictogram to about 0.69 of its own
            // units, so a bar ending at 0.75 ends at 0.52 on the badge. The pixel is scaled by the
            // same factor to keep the edge one pixel soft. Taking the maximum merges overlapping
            // shapes into one silhouette without seams.
            for (const Shape& shape : shapes)
                mark = std::max(mark, std::clamp(0.5f - Distance(shape, x * 1.45f, y * 1.45f) / (pixel * 1.45f), 0.0f, 1.0f));
            const float shade = 0.85f + 0.15f * y; // lighter at the top
            Color c(badge.r * shade, badge.g * shade, badge.b * shade, inside);
            // The blend to white comes after the shading, so the pictogram stays pure white from
            // top to bottom. Alpha comes from the disc alone, and a shape that ran past the rim
            // would be cut off there.
            c.r += (1.0f - c.r) * mark;
            c.g += (1.0f - c.g) * mark;
            c.b += (1.0f - c.b) * mark;
            texture->SetPixel(px, py, c);
        }
    texture->Apply();
    return Engine::Sprite::FromTexture(texture, name);
}

// Badge colours that group the activities by the area they belong to. Tools and car parts use one
// colour each, set in their own functions.
const Color Exterior(0.16f, 0.47f, 0.8f);
const Color Wheels(0.35f, 0.38f, 0.45f);
const Color Glass(0.2f, 0.65f, 0.75f);
const Color Interior(0.78f, 0.45f, 0.16f);
const Color Special(0.55f, 0.3f, 0.72f);

// Pictograms shared by the activities and the tools.
std::vector<Shape> FoamGun() { return {Rect(-0.25f, -0.1f, 0.35f, 0.12f), Line(-0.35f, -0.2f, -0.45f, -0.6f, 0.16f), Circle(0.35f, 0.3f, 0.14f), Circle(0.55f, 0.05f, 0.1f), Circle(0.3f, 0.6f, 0.09f)}; }
std::vector<Shape> WasherGun() { return {Rect(-0.35f, -0.05f, 0.3f, 0.1f), Line(-0.45f, -0.15f, -0.5f, -0.55f, 0.15f), Line(0.0f, 0.0f, 0.7f, 0.35f, 0.05f), Line(0.0f, 0.0f, 0.75f, 0.0f, 0.05f), Line(0.0f, 0.0f, 0.7f, -0.35f, 0.05f)}; }
// In the shape lists below the order does not matter, because the coverages are merged by maximum.
// Keep shapes within 0.96 * 1.45 = 1.39 units of the centre, or the badge's rim cuts them.
std::vector<Shape> Polisher() { return {Hoop(0.0f, -0.25f, 0.42f, 0.14f), Circle(0.0f, -0.25f, 0.12f), Line(0.0f, 0.0f, 0.0f, 0.65f, 0.16f)}; }
std::vector<Shape> Drop() { return {Circle(0.0f, -0.2f, 0.4f), Line(0.0f, 0.65f, -0.33f, -0.05f, 0.12f), Line(0.0f, 0.65f, 0.33f, -0.05f, 0.12f)}; }
std::vector<Shape> Scratch() { return {Line(-0.6f, -0.3f, -0.2f, 0.2f, 0.07f), Line(-0.2f, 0.2f, 0.1f, -0.2f, 0.07f), Line(0.1f, -0.2f, 0.6f, 0.4f, 0.07f), Line(-0.5f, -0.6f, 0.5f, -0.1f, 0.05f)}; }
std::vector<Shape> Wheel() { return {Hoop(0.0f, 0.0f, 0.6f, 0.18f), Circle(0.0f, 0.0f, 0.13f), Line(0.0f, 0.0f, 0.0f, 0.5f), Line(0.0f, 0.0f, 0.47f, -0.16f), Line(0.0f, 0.0f, -0.47f, -0.16f)}; }
std::vector<Shape> Window() { return {Line(-0.55f, -0.45f, 0.55f, -0.45f), Line(0.55f, -0.45f, 0.35f, 0.45f), Line(0.35f, 0.45f, -0.35f, 0.45f), Line(-0.35f, 0.45f, -0.55f, -0.45f)}; }
std::vector<Shape> Bulb() { return {Circle(0.0f, 0.1f, 0.32f), Rect(0.0f, -0.35f, 0.15f, 0.12f), Line(0.0f, 0.55f, 0.0f, 0.75f, 0.07f), Line(0.45f, 0.4f, 0.6f, 0.55f, 0.07f), Line(-0.45f, 0.4f, -0.6f, 0.55f, 0.07f)}; }
std::vector<Shape> Mirror() { return {Rect(0.1f, 0.15f, 0.42f, 0.26f), Line(-0.2f, -0.1f, -0.45f, -0.55f, 0.14f)}; }
std::vector<Shape> Bin() { return {Rect(0.0f, -0.2f, 0.36f, 0.42f), Line(-0.5f, 0.32f, 0.5f, 0.32f, 0.1f), Line(-0.15f, 0.45f, 0.15f, 0.45f, 0.1f)}; }
std::vector<Shape> Seat() { return {Rect(0.05f, -0.35f, 0.42f, 0.12f), Line(-0.3f, -0.25f, -0.45f, 0.55f, 0.22f)}; }
std::vector<Shape> Nozzle() { return {Line(-0.6f, 0.55f, 0.1f, -0.1f, 0.12f), Rect(0.3f, -0.35f, 0.3f, 0.1f)}; }
std::vector<Shape> Mat() { return {Rect(0.0f, 0.0f, 0.4f, 0.55f), Line(-0.25f, -0.3f, 0.25f, -0.3f, 0.06f), Line(-0.25f, 0.0f, 0.25f, 0.0f, 0.06f), Line(-0.25f, 0.3f, 0.25f, 0.3f, 0.06f)}; }
std::vector<Shape> Wrench() { return {Line(-0.5f, -0.5f, 0.25f, 0.25f, 0.16f), Hoop(0.38f, 0.38f, 0.22f, 0.14f)}; }
std::vector<Shape> Lamp() { return {Rect(-0.1f, 0.0f, 0.35f, 0.2f), Line(-0.3f, -0.2f, -0.45f, -0.6f, 0.14f), Line(0.3f, 0.1f, 0.7f, 0.35f, 0.06f), Line(0.3f, -0.1f, 0.7f, -0.35f, 0.06f)}; }
std::vector<Shape> Brush() { return {Line(-0.6f, -0.6f, 0.0f, 0.0f, 0.12f), Rect(0.25f, 0.25f, 0.3f, 0.14f), Line(0.1f, 0.45f, 0.05f, 0.65f, 0.05f), Line(0.3f, 0.45f, 0.3f, 0.68f, 0.05f), Line(0.5f, 0.45f, 0.55f, 0.65f, 0.05f)}; }
std::vector<Shape> Arrow(float from, float to)
{
    // A horizontal shaft at height 0.55 with two short bars as its head, drawn back from the tip
    // against the direction of travel. Arrow(0, 0.6) starts the head at x = 0.45, and Arrow(0.6,
    // 0) at x = 0.15.
    return {Line(from, 0.55f, to, 0.55f, 0.1f), Line(to, 0.55f, to - 0.15f * (to > from ? 1.0f : -1.0f), 0.7f, 0.1f),
            Line(to, 0.55f, to - 0.15f * (to > from ? 1.0f : -1.0f), 0.4f, 0.1f)};
}
std::vector<Shape> Join(std::vector<Shape> a, const std::vector<Shape>& b)
{
    // The first list was taken by value, so appending leaves the caller's list as it was. The car
    // outline in CarPartCategoryIcon relies on this.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

// Pairs the activity with a group colour and a pictogram. The switch has no default, so a value
// without a case falls through to the null sprite at the end and callers must be ready for it.
std::shared_ptr<Engine::Sprite> ActivityIcon(EActivityIcon icon)
{
    // The sprite's name carries the enum's number, so renumbering the enum renames the sprites.
    const std::string name = "ActivityIcon" + std::to_string(static_cast<int>(icon));
    switch (icon) {
    case EActivityIcon::FoamEmitter: return Badge(name, Exterior, FoamGun());
    case EActivityIcon::PressureWasher: return Badge(name, Exterior, WasherGun());
    case EActivityIcon::HardDirtPolisher: return Badge(name, Exterior, Polisher());
    case EActivityIcon::WaterWipe: return Badge(name, Exterior, Drop());
    case EActivityIcon::RemoveScratches: return Badge(name, Exterior, Scratch());
    case EActivityIcon::CleanWheels: return Badge(name, Wheels, Wheel());
    case EActivityIcon::ReplaceWindow: return Badge(name, Glass, Join(Window(), {Line(-0.1f, 0.3f, 0.1f, 0.0f, 0.05f), Line(0.1f, 0.0f, -0.05f, -0.3f, 0.05f)}));
    case EActivityIcon::CleanWindows: return Badge(name, Glass, Join(Window(), {Line(-0.2f, -0.2f, 0.2f, 0.2f, 0.06f)}));
    case EActivityIcon::CleanLights: return Badge(name, Glass, Bulb());
    case EActivityIcon::CleanMirrors: return Badge(name, Glass, Mirror());
    case EActivityIcon::CollectTrash: return Badge(name, Interior, Bin());
    // The same seat serves both jobs: here the arrow points right, and for the assembly it points
    // left.
    case EActivityIcon::InteriorDisassembly: return Badge(name, Interior, Join(Seat(), Arrow(0.0f, 0.6f)));
    case EActivityIcon::VacuumCleaner: return Badge(name, Interior, Nozzle());
    case EActivityIcon::CleanMats: return Badge(name, Interior, Mat());
    case EActivityIcon::CleanSeats: return Badge(name, Interior, Seat());
    case EActivityIcon::CleanInteriorElements: return Badge(name, Interior, {Hoop(0.0f, -0.1f, 0.45f, 0.14f), Line(-0.45f, -0.1f, 0.45f, -0.1f, 0.1f), Rect(0.0f, 0.55f, 0.6f, 0.08f)});
    case EActivityIcon::InteriorAssembly: return Badge(name, Interior, Join(Seat(), Arrow(0.6f, 0.0f)));
    case EActivityIcon::Tuning: return Badge(name, Special, Wrench());
    case EActivityIcon::Photo: return Badge(name, Special, {Rect(0.0f, -0.05f, 0.6f, 0.38f), Hoop(0.0f, -0.05f, 0.24f, 0.12f), Rect(-0.3f, 0.4f, 0.14f, 0.08f)});
    }
    return nullptr;
}

// Works like ActivityIcon but with one colour for the whole set. Several pictograms are shared
// with the activities, and the badge colour is what tells the two apart.
std::shared_ptr<Engine::Sprite> ToolIcon(EToolIcon icon)
{
    const std::string name = "ToolIcon" + std::to_string(static_cast<int>(icon));
    const Color tool(0.2f, 0.55f, 0.4f);
    switch (icon) {
    case EToolIcon::FoamEmitter: return Badge(name, tool, FoamGun());
    case EToolIcon::PressureWasher: return Badge(name, tool, WasherGun());
    case EToolIcon::Polisher: return Badge(name, tool, Polisher());
    case EToolIcon::Spray: return Badge(name, tool, {Rect(-0.2f, -0.2f, 0.22f, 0.4f), Rect(-0.2f, 0.3f, 0.12f, 0.1f), Circle(0.35f, 0.45f, 0.07f), Circle(0.5f, 0.3f, 0.06f), Circle(0.5f, 0.6f, 0.05f)});
    case EToolIcon::Cloth: return Badge(name, tool, {Line(-0.5f, -0.3f, 0.5f, -0.1f, 0.3f), Line(-0.4f, 0.2f, 0.45f, 0.35f, 0.25f)});
    case EToolIcon::WaterVacuum: return Badge(name, tool, Join(Nozzle(), {Circle(-0.45f, -0.4f, 0.12f)}));
    case EToolIcon::Lamp: return Badge(name, tool, Lamp());
    case EToolIcon::BrushSmall: return Badge(name, tool, Brush());
    case EToolIcon::Vacuum: return Badge(name, tool, Nozzle());
    case EToolIcon::Sandpaper: return Badge(name, tool, {Rect(0.0f, 0.0f, 0.5f, 0.32f), Circle(-0.2f, 0.1f, 0.05f), Circle(0.15f, -0.1f, 0.05f), Circle(0.3f, 0.15f, 0.05f)});
    case EToolIcon::RimBrush: return Badge(name, tool, Join(Brush(), {Hoop(-0.35f, 0.35f, 0.22f, 0.08f)}));
    // The large hoop reaches 0.6 + 0.7 + 0.04 = 1.34 units below the centre, just within the 1.39
    // that the badge can show.
    case EToolIcon::FenderBrush: return Badge(name, tool, {Line(-0.6f, -0.2f, 0.1f, -0.2f, 0.12f), Rect(0.35f, -0.2f, 0.25f, 0.18f), Hoop(0.0f, -0.6f, 0.7f, 0.08f)});
    case EToolIcon::WindowHammer: return Badge(name, tool, {Line(-0.45f, -0.55f, 0.2f, 0.2f, 0.14f), Rect(0.3f, 0.3f, 0.3f, 0.14f)});
    }
    return nullptr;
}

// Body parts are shown on a common car outline, while lights, mirrors and cabin parts get a
// pictogram of their own. A value without a case gives null.
std::shared_ptr<Engine::Sprite> CarPartCategoryIcon(ECarPartCategory category)
{
    const std::string name = "CarPartCategoryIcon" + std::to_string(static_cast<int>(category));
    const Color part(0.72f, 0.2f, 0.3f);
    // A car in profile facing right, and the part drawn bold on it.
    const std::vector<Shape> car = {Line(-0.7f, -0.2f, 0.7f, -0.2f, 0.05f), Line(-0.4f, 0.15f, 0.3f, 0.15f, 0.05f),
                                    Circle(-0.42f, -0.3f, 0.12f), Circle(0.42f, -0.3f, 0.12f)};
    switch (category) {
    // The car faces right, so front parts have a positive x and rear parts a negative one.
    case ECarPartCategory::BumpersFront: return Badge(name, part, Join(car, {Rect(0.68f, -0.15f, 0.09f, 0.15f)}));
    case ECarPartCategory::BumpersRear: return Badge(name, part, Join(car, {Rect(-0.68f, -0.15f, 0.09f, 0.15f)}));
    case ECarPartCategory::Hood: return Badge(name, part, Join(car, {Line(0.3f, 0.1f, 0.7f, 0.0f, 0.12f)}));
    case ECarPartCategory::Spoilers: return Badge(name, part, Join(car, {Line(-0.75f, 0.35f, -0.45f, 0.35f, 0.1f), Line(-0.6f, 0.35f, -0.6f, 0.1f, 0.06f)}));
    case ECarPartCategory::HeadLights: return Badge(name, part, Bulb());
    case ECarPartCategory::TailLights: return Badge(name, part, {Rect(0.0f, 0.0f, 0.45f, 0.22f), Line(-0.2f, 0.0f, 0.2f, 0.0f, 0.08f)});
    case ECarPartCategory::GearStick: return Badge(name, part, {Circle(0.0f, 0.45f, 0.2f), Line(0.0f, 0.4f, 0.0f, -0.4f, 0.12f), Rect(0.0f, -0.5f, 0.35f, 0.08f)});
    case ECarPartCategory::FootPedals: return Badge(name, part, {Rect(-0.3f, -0.2f, 0.16f, 0.3f), Rect(0.3f, -0.2f, 0.16f, 0.3f), Line(-0.3f, 0.1f, -0.3f, 0.6f, 0.08f), Line(0.3f, 0.1f, 0.3f, 0.6f, 0.08f)});
    case ECarPartCategory::Mirrors: return Badge(name, part, Mirror());
    case ECarPartCategory::RearViewMirrors: return Badge(name, part, {Rect(0.0f, -0.1f, 0.55f, 0.2f), Line(0.0f, 0.1f, 0.0f, 0.6f, 0.1f)});
    case ECarPartCategory::SteeringWheels: return Badge(name, part, Wheel());
    }
    return nullptr;
}

namespace {

// A small fixed generator, so the textures come out the same every run.
struct Noise {
    // The generator's whole state. Start it with a fixed seed; two generators with the same seed
    // give the same sequence.
    std::uint32_t State;
    float Next()
    {
        // A linear congruential step. It relies on unsigned arithmetic wrapping at 32 bits, so the
        // type must stay a 32-bit unsigned one.
        State = State * 1664525u + 1013904223u;
        // Dropping the low 8 bits, the least random ones in such a generator, leaves 24 bits,
        // which a float holds exactly. Dividing by 2^24 gives a value from 0 up to but not
        // including 1. Seed 11 steps to 1032213998, which gives about 0.2403.
        return static_cast<float>(State >> 8) / 16777216.0f;
    }
};

// Walks each stroke step by step, turning it a little at random and stamping a soft dot at each
// position. More curl bends the strokes harder, and a larger width makes the dots bigger.
std::shared_ptr<Engine::Texture2D> Marks(const std::string& name, int size, std::uint32_t seed, int strokes, float width,
                                         float curl)
{
    auto texture = std::make_shared<Engine::Texture2D>(size, size);
    texture->SetName(name);
    // Coverage is gathered here first because overlapping dots have to be compared with what is
    // already there; the texture is written once at the end.
    std::vector<float> alpha(static_cast<std::size_t>(size * size), 0.0f);
    // The order of the Next calls is part of the picture. Adding, removing or swapping one changes
    // everything drawn after it for the same seed.
    Noise noise{seed};
    for (int s = 0; s < strokes; ++s) {
        float x = noise.Next() * size, y = noise.Next() * size;
        float angle = noise.Next() * 6.2831853f;
        // A stroke has 20 to 79 steps of 1.5 pixels, so its path is 30 to about 118 pixels long.
        const int steps = 20 + static_cast<int>(noise.Next() * 60.0f);
        for (int i = 0; i < steps; ++i) {
            // The turn is at most half of curl either way. With 0.08 that is 0.04 radians a step,
            // a nearly straight scratch; with 1.2 it is 0.6, and the stroke winds about itself
            // into a blot.
            angle += (noise.Next() - 0.5f) * curl;
            x += std::cos(angle) * 1.5f;
            y += std::sin(angle) * 1.5f;
            const int r = static_cast<int>(std::ceil(width));
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    const int px = static_cast<int>(x) + dx, py = static_cast<int>(y) + dy;
                    // Strokes may wander off the texture. Their outside pixels are skipped rather
                    // than wrapped, which also keeps the index into alpha within bounds.
                    if (px < 0 || py < 0 || px >= size || py >= size)
                        continue;
                    // Opacity falls linearly from the dot's centre to zero at width + 0.5. With
                    // width 0.8 a direct neighbour gets 1 - 1 / 1.3 = 0.23 and a diagonal one gets
                    // 0.
                    const float a = std::clamp(1.0f - std::hypot(static_cast<float>(dx), static_cast<float>(dy)) / (width + 0.5f), 0.0f, 1.0f);
                    float& cell = alpha[static_cast<std::size_t>(py * size + px)];
                    // The maximum, not the sum: steps are closer together than a dot is wide, and
                    // adding them would harden the soft edges.
                    cell = std::max(cell, a);
                }
        }
    }
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            texture->SetPixel(x, y, Color(1, 1, 1, alpha[static_cast<std::size_t>(y * size + x)]));
    texture->Apply();
    return texture;
}

} // namespace

std::vector<std::shared_ptr<Engine::Texture2D>> ScratchTextures()
{
    // The arguments after the size are seed, stroke count, width and curl. Thin strokes with
    // little curl read as scratches.
    return {Marks("Scratches0", 256, 11u, 6, 0.8f, 0.08f), Marks("Scratches1", 256, 23u, 9, 0.7f, 0.12f),
            Marks("Scratches2", 256, 37u, 4, 1.1f, 0.05f), Marks("Scratches3", 256, 51u, 12, 0.6f, 0.2f)};
}

std::vector<std::shared_ptr<Engine::Texture2D>> SeatDamageTextures()
{
    // Wide, strongly curled strokes clump into stains; the wear uses many thinner ones.
    return {Marks("SeatStain0", 128, 7u, 14, 3.5f, 1.2f), Marks("SeatStain1", 128, 19u, 8, 5.0f, 1.6f),
            Marks("SeatWear0", 128, 31u, 30, 1.5f, 0.9f)};
}

} // namespace Content::CatalogueArt
