/*
 * Draws the HUD's sprites with Raster, from distance functions in pixel coordinates with y up.
 * Sprites without variants live in function statics, and those with variants in static maps filled
 * on demand, so repeated calls share one sprite. ToolPicture is the exception: it passes the
 * request on to CatalogueArt, which paints a new badge each time.
 */
#include "content/ui/DetailingHudArt.h"

#include "content/ui/CatalogueArt.h"
#include "content/ui/HubArt.h"
#include "content/ui/Raster.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <tuple>

namespace Content::DetailingHudArt {

using Engine::Color;
using Engine::Vector2;
namespace Palette = HubArt::Palette;

namespace {

// These sizes depend on one another. The ring's outer edge is 62 + 9 = 71 and its backing disc
// reaches 77, which leaves 3 pixels to the border of the 160-pixel texture.
constexpr int RingSize = 160;
constexpr float RingRadius = 62.0f;
constexpr float RingWidth = 18.0f;

// Distance to an arc of the ring from 12 o'clock clockwise over `share` of the turn, with round ends.
Raster::Distance Arc(Vector2 center, float radius, float width, float share)
{
    // Angles run clockwise from the top, so sine gives x and cosine gives y. A share of 0.25 spans
    // 1.57 radians and ends at the right of the centre.
    const float span = share * 2.0f * std::numbers::pi_v<float>;
    const Vector2 start(center.x, center.y + radius);
    const Vector2 end(center.x + std::sin(span) * radius, center.y + std::cos(span) * radius);
    // Captured by value, because the returned function is used after Arc's own variables are gone.
    return [=](Vector2 p) {
        const float dx = p.x - center.x, dy = p.y - center.y;
        float angle = std::atan2(dx, dy); // clockwise from the top
        // atan2 gives negative angles on the left half. Adding a full turn makes them run on from
        // the right half, so 9 o'clock is 4.71 and not -1.57.
        if (angle < 0.0f) angle += 2.0f * std::numbers::pi_v<float>;
        if (angle <= span) return std::fabs(std::hypot(dx, dy) - radius) - width * 0.5f;
        const float toStart = std::hypot(p.x - start.x, p.y - start.y);
        const float toEnd = std::hypot(p.x - end.x, p.y - end.y);
        // Past the arc's span the nearest part is one of its two ends, and measuring to the closer
        // one rounds both off.
        return std::min(toStart, toEnd) - width * 0.5f;
    };
}

// Maps drawing units from -1 to 1 onto pixels of a square with the given half side: At(32, 0.3, 0)
// is (41.6, 32).
Vector2 At(float half, float x, float y) { return Vector2(half + x * half, half + y * half); }

} // namespace

std::shared_ptr<Engine::Sprite> RingFrame(int frame)
{
    static std::map<int, std::shared_ptr<Engine::Sprite>> cache;
    // Clamping comes before the lookup, so a frame out of range shares the first or last sprite
    // instead of adding an entry to the cache.
    frame = std::clamp(frame, 0, RingFrameCount - 1);
    // The lookup inserts an empty pointer for a new frame, and the reference lets the code below
    // fill it in place. The other caches in this namespace work the same way.
    auto& sprite = cache[frame];
    if (!sprite) {
        Raster r(RingSize, RingSize);
        const Vector2 center(RingSize * 0.5f, RingSize * 0.5f);
        // Dividing by the count less one makes the last frame exactly 1, a closed ring.
        const float share = static_cast<float>(frame) / static_cast<float>(RingFrameCount - 1);
        // Frame 0 is left empty. An arc with share 0 would still draw its round ends as a dot at
        // 12 o'clock.
        if (frame > 0) r.Fill(Arc(center, RingRadius, RingWidth, share), Color::white());
        sprite = r.ToSprite("RingFill" + std::to_string(frame));
    }
    return sprite;
}

// The track under RingFrame. It uses the same size, radius and width, so the two line up when laid
// over each other.
std::shared_ptr<Engine::Sprite> RingBack()
{
    static const std::shared_ptr<Engine::Sprite> sprite = [] {
        Raster r(RingSize, RingSize);
        const Vector2 center(RingSize * 0.5f, RingSize * 0.5f);
        r.Fill(Raster::Circle(center, RingRadius + RingWidth * 0.5f + 6.0f), Color(0.05f, 0.06f, 0.1f, 0.55f));
        r.Fill(Arc(center, RingRadius, RingWidth, 1.0f), Color(1.0f, 1.0f, 1.0f, 0.18f));
        return r.ToSprite("RingBack");
    }();
    return sprite;
}

std::shared_ptr<Engine::Sprite> CrosshairCorner(bool left, bool top)
{
    static std::map<std::pair<bool, bool>, std::shared_ptr<Engine::Sprite>> cache;
    auto& sprite = cache[{left, top}];
    if (!sprite) {
        constexpr int S = 32;
        Raster r(S, S);
        // The corner's elbow sits at the outer corner, its arms run inward.
        const float x = left ? 5.0f : S - 5.0f;
        const float y = top ? S - 5.0f : 5.0f;
        const float armX = left ? S - 4.0f : 4.0f;
        const float armY = top ? 4.0f : S - 4.0f;
        const Color shadow(0.0f, 0.0f, 0.0f, 0.45f);
        // The arms are joined before filling, so the translucent shadow is laid once where they
        // meet and the elbow does not come out darker. The thinner white pass then leaves the
        // shadow as an outline.
        r.Fill(Raster::Union(Raster::Capsule({x, y}, {armX, y}, 4.5f), Raster::Capsule({x, y}, {x, armY}, 4.5f)), shadow);
        r.Fill(Raster::Union(Raster::Capsule({x, y}, {armX, y}, 2.6f), Raster::Capsule({x, y}, {x, armY}, 2.6f)), Color::white());
        sprite = r.ToSprite(std::string("CrosshairCorner") + (left ? "L" : "R") + (top ? "T" : "B"));
    }
    return sprite;
}

std::shared_ptr<Engine::Sprite> Chevron(bool right)
{
    static std::map<bool, std::shared_ptr<Engine::Sprite>> cache;
    auto& sprite = cache[right];
    if (!sprite) {
        constexpr int S = 64;
        const float h = S * 0.5f;
        const float dir = right ? 1.0f : -1.0f;
        Raster r(S, S);
        // The direction flips x alone. The tip is at x = 41.6 for right and 22.4 for left, and
        // both arms start on the opposite side at heights 49.6 and 14.4.
        const Vector2 tip = At(h, 0.3f * dir, 0.0f);
        r.Fill(Raster::Union(Raster::Capsule(At(h, -0.25f * dir, 0.55f), tip, 6.5f), Raster::Capsule(At(h, -0.25f * dir, -0.55f), tip, 6.5f)),
               Color::white());
        sprite = r.ToSprite(right ? "ChevronRight" : "ChevronLeft");
    }
    return sprite;
}

std::shared_ptr<Engine::Sprite> CompletedMark()
{
    static const std::shared_ptr<Engine::Sprite> sprite = [] {
        constexpr int S = 64;
        const float h = S * 0.5f;
        Raster r(S, S);
        // This disc is 3 pixels larger than the coloured one above it and remains visible as a
        // dark rim.
        r.Fill(Raster::Circle(At(h, 0.0f, 0.0f), h - 1.0f), Color(0.1f, 0.12f, 0.16f, 1.0f));
        r.Fill(Raster::Circle(At(h, 0.0f, 0.0f), h - 4.0f), Palette::Go);
        // The two strokes share the point (-0.12, -0.3), which closes the tick at its bend.
        r.Fill(Raster::Union(Raster::Capsule(At(h, -0.42f, 0.02f), At(h, -0.12f, -0.3f), 4.5f),
                             Raster::Capsule(At(h, -0.12f, -0.3f), At(h, 0.45f, 0.35f), 4.5f)),
               Color::white());
        return r.ToSprite("StageCompletedMark");
    }();
    return sprite;
}

std::shared_ptr<Engine::Sprite> TurnArrow(bool clockwise)
{
    static std::map<bool, std::shared_ptr<Engine::Sprite>> cache;
    auto& sprite = cache[clockwise];
    if (!sprite) {
        constexpr int S = 96;
        const float h = S * 0.5f;
        Raster r(S, S);
        // Most of a circle around a dot, with an arrow head at its end.
        const float radius = h * 0.62f;
        const float width = 9.0f;
        const float dir = clockwise ? 1.0f : -1.0f;
        const Vector2 c = At(h, 0.0f, 0.0f);
        r.Fill(
            [=](Vector2 p) {
                // Mirroring dx lets one formula serve both directions: the angle then grows along
                // the arrow's travel, clockwise or counterclockwise.
                const float dx = (p.x - c.x) * dir, dy = p.y - c.y;
                float angle = std::atan2(dx, dy);
                if (angle < 0.0f) angle += 2.0f * std::numbers::pi_v<float>;
                // Open at the bottom left (right when mirrored).
                if (angle > 0.4f && angle < 4.6f) return std::fabs(std::hypot(dx, dy) - radius) - width * 0.5f;
                // A value far outside the shape, so the gap gets no paint.
                return 1e3f;
            },
            Color::white());
        // Has to equal the upper limit of the angle above, or the head comes away from the
        // stroke's end.
        const float end = 4.6f;
        const Vector2 tip(c.x + dir * std::sin(end) * radius, c.y + std::cos(end) * radius);
        // The direction of travel at the stroke's end, the derivative of the sine and cosine used
        // for tip. At 4.6 radians, about 264 degrees clockwise from the top, it is (-0.11, 0.99),
        // so the clockwise arrow points up on the left side.
        const Vector2 tangent(dir * std::cos(end), -std::sin(end));
        // A quarter turn of the tangent, not a mirrored vector, so the triangle's corners keep the
        // same winding in both variants.
        const Vector2 normal(-tangent.y, tangent.x);
        r.Fill(Raster::Polygon({Vector2(tip.x + tangent.x * 16.0f, tip.y + tangent.y * 16.0f),
                                Vector2(tip.x + normal.x * 14.0f, tip.y + normal.y * 14.0f),
                                Vector2(tip.x - normal.x * 14.0f, tip.y - normal.y * 14.0f)}),
               Color::white());
        r.Fill(Raster::Circle(c, 7.0f), Color::white());
        sprite = r.ToSprite(clockwise ? "TurnArrowCw" : "TurnArrowCcw");
    }
    return sprite;
}

std::shared_ptr<Engine::Sprite> SkinBrush()
{
    static const std::shared_ptr<Engine::Sprite> sprite = [] {
        constexpr int S = 96;
        const float h = S * 0.5f;
        Raster r(S, S);
        // A paint brush lying from the bottom left to the top right, a drop of paint at its tip.
        r.Fill(Raster::Capsule(At(h, -0.62f, -0.62f), At(h, -0.05f, -0.05f), 7.0f), Color::white());
        r.Fill(Raster::Polygon({At(h, -0.12f, 0.08f), At(h, 0.08f, -0.12f), At(h, 0.22f, 0.02f), At(h, 0.02f, 0.22f)}), Color::white());
        r.Fill(Raster::Polygon({At(h, 0.06f, 0.26f), At(h, 0.26f, 0.06f), At(h, 0.68f, 0.44f), At(h, 0.44f, 0.68f)}), Color::white());
        r.Fill(Raster::Circle(At(h, 0.7f, 0.7f), 9.0f), Palette::Accent);
        return r.ToSprite("SkinBrush");
    }();
    return sprite;
}

// Translates the HUD's tool enum to the catalogue's. A value without a case gives null.
std::shared_ptr<Engine::Sprite> ToolPicture(UI::EStageProgressToolIcon tool)
{
    using UI::EStageProgressToolIcon;
    using Core::Catalogues::EToolIcon;
    switch (tool) {
    case EStageProgressToolIcon::FoamGun: return CatalogueArt::ToolIcon(EToolIcon::FoamEmitter);
    case EStageProgressToolIcon::PressureWasher: return CatalogueArt::ToolIcon(EToolIcon::PressureWasher);
    case EStageProgressToolIcon::FenderBrush: return CatalogueArt::ToolIcon(EToolIcon::FenderBrush);
    case EStageProgressToolIcon::RimBrush: return CatalogueArt::ToolIcon(EToolIcon::RimBrush);
    case EStageProgressToolIcon::Hammer: return CatalogueArt::ToolIcon(EToolIcon::WindowHammer);
    case EStageProgressToolIcon::VacuumCleaner: return CatalogueArt::ToolIcon(EToolIcon::Vacuum);
    case EStageProgressToolIcon::Rug: return CatalogueArt::ToolIcon(EToolIcon::Cloth);
    case EStageProgressToolIcon::Spray: return CatalogueArt::ToolIcon(EToolIcon::Spray);
    // Taken from the activity icons, so this badge has the interior group's colour instead of the
    // tools' one.
    case EStageProgressToolIcon::TrashCan: return CatalogueArt::ActivityIcon(Core::Catalogues::EActivityIcon::CollectTrash);
    case EStageProgressToolIcon::Polisher: return CatalogueArt::ToolIcon(EToolIcon::Polisher);
    case EStageProgressToolIcon::Light: return CatalogueArt::ToolIcon(EToolIcon::Lamp);
    }
    return nullptr;
}

std::shared_ptr<Engine::Sprite> HappinessScale(int width, int height)
{
    // Keyed by the requested size, and entries are kept for the rest of the run. Ask for a few
    // fixed sizes, not for one that changes with an animation.
    static std::map<std::pair<int, int>, std::shared_ptr<Engine::Sprite>> cache;
    auto& sprite = cache[{width, height}];
    if (!sprite) {
        // Painted at half the requested size, at least 4 pixels each way, since a smooth gradient
        // loses little when stretched. A request for 300 x 40 gives 150 x 20.
        const int w = std::max(4, width / 2);
        const int h = std::max(4, height / 2);
        Raster r(w, h);
        const Color sad = Palette::Alert, mid = Palette::Accent, happy = Palette::Go;
        r.Shade(Raster::RoundedRect(Vector2(w * 0.5f, h * 0.5f), Vector2(w * 0.5f - 0.5f, h * 0.5f - 0.5f), h * 0.5f), [=](Vector2 p) {
            const float t = std::clamp(p.x / static_cast<float>(w), 0.0f, 1.0f);
            // Two linear blends that meet in the middle: t = 0.25 is halfway between sad and mid,
            // and t = 0.5 is exactly mid from either side.
            const Color& a = t < 0.5f ? sad : mid;
            const Color& b = t < 0.5f ? mid : happy;
            const float u = t < 0.5f ? t * 2.0f : (t - 0.5f) * 2.0f;
            return Color(a.r + (b.r - a.r) * u, a.g + (b.g - a.g) * u, a.b + (b.b - a.b) * u, 1.0f);
        });
        sprite = r.ToSprite("HappinessScale" + std::to_string(width) + "x" + std::to_string(height));
    }
    return sprite;
}

std::shared_ptr<Engine::Sprite> ScalePointer()
{
    static const std::shared_ptr<Engine::Sprite> sprite = [] {
        constexpr int W = 48, H = 56;
        Raster r(W, H);
        r.Fill(Raster::Polygon({{4.0f, H - 4.0f}, {W - 4.0f, H - 4.0f}, {W * 0.5f, 4.0f}}), Color(0.05f, 0.06f, 0.1f, 1.0f));
        // The white triangle is moved in by 4 pixels at the top but 9 at the tip. Measured across
        // the slanted sides this leaves an outline of about 3.5 to 4 pixels.
        r.Fill(Raster::Polygon({{10.0f, H - 8.0f}, {W - 10.0f, H - 8.0f}, {W * 0.5f, 13.0f}}), Color::white());
        return r.ToSprite("ScalePointer");
    }();
    return sprite;
}

std::shared_ptr<Engine::Sprite> Face(bool happy)
{
    static std::map<bool, std::shared_ptr<Engine::Sprite>> cache;
    auto& sprite = cache[happy];
    if (!sprite) {
        constexpr int S = 80;
        const float h = S * 0.5f;
        Raster r(S, S);
        r.Fill(Raster::Circle(At(h, 0.0f, 0.0f), h - 1.0f), happy ? Palette::Go : Palette::Alert);
        r.Fill(Raster::Circle(At(h, -0.32f, 0.22f), 5.5f), Color::white());
        r.Fill(Raster::Circle(At(h, 0.32f, 0.22f), 5.5f), Color::white());
        // The mouth: the lower or upper part of a ring.
        const Vector2 c = At(h, 0.0f, happy ? 0.05f : -0.62f);
        const float radius = h * 0.45f;
        r.Fill(
            [=](Vector2 p) {
                // The happy face keeps the ring below y = 35.7, which curves as a smile; the sad
                // one keeps it above y = 23.3, which arches as a frown. The rest of the ring gets
                // a distance too large to paint.
                const bool side = happy ? p.y < c.y - radius * 0.35f : p.y > c.y + radius * 0.45f;
                return side ? std::fabs(std::hypot(p.x - c.x, p.y - c.y) - radius) - 3.5f : 1e3f;
            },
            Color::white());
        sprite = r.ToSprite(happy ? "FaceHappy" : "FaceSad");
    }
    return sprite;
}

} // namespace Content::DetailingHudArt
