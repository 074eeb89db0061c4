/*
 * Draws the hub's pictures at run time from distance shapes, so no image files are needed. A shape
 * gives a negative value inside and a positive one outside; Raster paints it in pixels with y
 * pointing up, and later fills cover earlier ones, so the order of calls is the layering. The
 * shared sprites are kept in function-local statics and drawn once. Portraits, garage thumbnails
 * and car layers are instead produced by functions that Register puts into the asset catalogue
 * under their addresses.
 */
#include "content/ui/HubArt.h"

#include "car/CarInfo.h"
#include "content/ui/Raster.h"
#include "content/ui/UiArt.h"
#include "core/catalogues/CarsCollection.h"
#include "engine/core/Rect.h"

#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace Content::HubArt {
namespace {

using Engine::Color;
using Engine::Vector2;

// Linear blend of all four channels: t = 0 gives a, t = 1 gives b. It does not clamp, so callers
// keep t between 0 and 1.
Color Mix(const Color& a, const Color& b, float t)
{
    return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}

// A cheap deterministic value noise for the map's ground.
float Hash(int x, int y)
{
    // Unsigned arithmetic wraps by definition, and negative coordinates convert without trouble,
    // so a cell gives the same value on every run. The low 16 bits divided by 65535 lie from 0 to
    // 1 inclusive; Hash(0, 0) is 0.
    unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

// Blends the hashes of the four surrounding grid points, first along x, then along y. The result
// stays from 0 to 1.
float Noise(float x, float y)
{
    // Floor, not a plain cast, keeps the fraction between 0 and 1 for negative input too: -0.5
    // falls in cell -1 with fraction 0.5.
    const int ix = static_cast<int>(std::floor(x));
    const int iy = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(ix);
    const float fy = y - static_cast<float>(iy);
    // Smoothstep weights flatten the slope at the grid points, so cell borders do not show as
    // creases. A fraction of 0.25 becomes about 0.16, while 0.5 stays 0.5.
    const float sx = fx * fx * (3.0f - 2.0f * fx);
    const float sy = fy * fy * (3.0f - 2.0f * fy);
    const float a = Hash(ix, iy) + (Hash(ix + 1, iy) - Hash(ix, iy)) * sx;
    const float b = Hash(ix, iy + 1) + (Hash(ix + 1, iy + 1) - Hash(ix, iy + 1)) * sx;
    return a + (b - a) * sy;
}

// An icon on a square canvas of S pixels, drawn in unit coordinates (-1..1, y up).
template <typename Draw>
std::shared_ptr<Engine::Sprite> IconOf(const std::string& name, int size, Draw draw)
{
    // The draw callback gets half the canvas size as its scale, which is also the centre's
    // coordinate. Nothing is cached here; callers hold on to the sprite.
    Raster r(size, size);
    draw(r, static_cast<float>(size) * 0.5f);
    return r.ToSprite(name);
}

// Turns unit coordinates into pixels. On a 128-pixel icon s is 64, so (-0.5, 0) lands on (32, 64).
// Sizes and radii are not converted: callers multiply them by s, or give them in pixels.
Vector2 U(float s, float x, float y) { return Vector2(s + x * s, s + y * s); }

} // namespace

std::shared_ptr<Engine::Sprite> RoundedRect(int width, int height, int radius)
{
    static std::map<std::tuple<int, int, int>, std::shared_ptr<Engine::Sprite>> cache;
    // The lookup inserts an empty pointer for a new key, and the reference lets the code below
    // fill that same slot. Entries are kept for the rest of the run, so each new combination of
    // size and radius costs a texture.
    auto& sprite = cache[{width, height, radius}];
    if (!sprite) {
        // Drawn at half size above 256 pixels: the edge stays soft, the texture small.
        const float scale = std::max(width, height) > 256 ? 0.5f : 1.0f;
        // At least 2 pixels each way, so a tiny or negative request still gives a valid raster.
        // For example, 892 x 22 with radius 11 is drawn at half size as 446 x 11, with the radius
        // halved to 5.5.
        const int w = std::max(2, static_cast<int>(static_cast<float>(width) * scale));
        const int h = std::max(2, static_cast<int>(static_cast<float>(height) * scale));
        Raster r(w, h);
        // Limits the radius to half the shorter side, where the ends become full semicircles.
        const float rad = std::min(static_cast<float>(radius) * scale, static_cast<float>(std::min(w, h)) * 0.5f);
        // Half a pixel is kept free on each side so the soft edge is not cut off by the raster's
        // border.
        r.Fill(Raster::RoundedRect(Vector2(w * 0.5f, h * 0.5f), Vector2(w * 0.5f - 0.5f, h * 0.5f - 0.5f), rad), Color::white());
        sprite = r.ToSprite("Rounded" + std::to_string(width) + "x" + std::to_string(height));
    }
    return sprite;
}

std::shared_ptr<Engine::Sprite> Circle(int size)
{
    static std::map<int, std::shared_ptr<Engine::Sprite>> cache;
    auto& sprite = cache[size];
    if (!sprite)
        sprite = IconOf("Circle" + std::to_string(size), size, [](Raster& r, float s) {
            // One pixel of margin leaves room for the soft edge: size 96 gives centre 48 and
            // radius 47.
            r.Fill(Raster::Circle(Vector2(s, s), s - 1.0f), Color::white());
        });
    return sprite;
}

std::shared_ptr<Engine::Sprite> Tab(int width, int height, bool active)
{
    static std::map<std::tuple<int, int, bool>, std::shared_ptr<Engine::Sprite>> cache;
    auto& sprite = cache[{width, height, active}];
    if (!sprite) {
        // Tabs are drawn at half the requested size. The corner radius of 16 and the accent strip
        // below are in those halved pixels, so they look twice as large when the sprite is
        // stretched to the full size.
        const int w = width / 2;
        const int h = height / 2;
        Raster r(w, h);
        const auto shape = Raster::RoundedRect(Vector2(w * 0.5f, h * 0.5f), Vector2(w * 0.5f - 0.5f, h * 0.5f - 0.5f), 16.0f);
        r.Fill(shape, active ? Palette::PanelLight : Color(0.13f, 0.14f, 0.2f, 1.0f));
        // The maximum of two distances is their intersection, so the accent fills only the lowest
        // 5 rows inside the tab and follows its rounded corners.
        if (active) r.Fill([shape](Vector2 p) { return std::max(shape(p), p.y - 5.0f); }, Palette::Accent);
        sprite = r.ToSprite(active ? "TabActive" : "TabInactive");
    }
    return sprite;
}

// One texture of 768 x 96 with eight square cells. Text and widgets address the pictures by cell
// number, so moving one changes what existing references show. Cells 3, 4 and 5 are left
// transparent.
const std::shared_ptr<Engine::SpriteSheet>& TextSprites()
{
    static const std::shared_ptr<Engine::SpriteSheet> sheet = [] {
        constexpr int Cell = 96;
        constexpr int Cells = 8;
        auto texture = std::make_shared<Engine::Texture2D>(Cell * Cells, Cell);
        texture->SetName("TextSprites");
        // Copies pixel for pixel without scaling, so an icon has to be 96 pixels square to fill
        // its cell properly.
        auto blit = [&](int cell, const std::shared_ptr<Engine::Sprite>& icon) {
            for (int y = 0; y < Cell; ++y)
                for (int x = 0; x < Cell; ++x) texture->SetPixel(cell * Cell + x, y, icon->Texture->GetPixel(x, y));
        };
        // The clearing pass must come before the copies, or it would wipe them.
        for (int x = 0; x < Cell * Cells; ++x)
            for (int y = 0; y < Cell; ++y) texture->SetPixel(x, y, Color(0, 0, 0, 0));
        blit(0, UiArt::LikesHeart());
        blit(1, UiArt::PremiumGem());
        blit(2, UiArt::GoldCoin());
        blit(6, UiArt::ExpStar());
        blit(7, IconOf("Video", Cell, [](Raster& r, float s) {
                 r.Fill(Raster::RoundedRect(Vector2(s, s), Vector2(s * 0.9f, s * 0.68f), s * 0.22f), Palette::Video);
                 r.Fill(Raster::Polygon({U(s, -0.25f, -0.35f), U(s, 0.42f, 0.0f), U(s, -0.25f, 0.35f)}), Color::white());
             }));
        // Pixels are written first and applied once, before the sheet is made from the texture.
        texture->Apply();
        auto result = std::make_shared<Engine::SpriteSheet>(texture);
        // Rows from the top: one row of equal cells.
        result->AddGrid(Cells, 1);
        return result;
    }();
    return sheet;
}

// Returns the same label, so the call can be wrapped around its creation.
Engine::Label* WithTextSprites(Engine::Label* label)
{
    label->SetSpriteSheet(TextSprites());
    return label;
}

// Paints the map from back to front: sea, sand, grass, districts with houses, parks and lake,
// river, and roads last. It is drawn on first use and then shared.
std::shared_ptr<Engine::Sprite> WorldMap()
{
    static const std::shared_ptr<Engine::Sprite> sprite = [] {
        constexpr int W = 540;
        constexpr int H = 960;
        Raster r(W, H);
        const Color sea(0.16f, 0.47f, 0.7f);
        const Color seaDeep(0.1f, 0.33f, 0.55f);
        const Color sand(0.93f, 0.85f, 0.6f);
        const Color grass(0.5f, 0.72f, 0.38f);
        const Color grassDark(0.38f, 0.6f, 0.3f);
        // A constant distance of -1 counts as inside everywhere, so the shade covers the whole
        // raster. The blend is at most 0.6 from the noise plus 0.4 from the x position, so it
        // stays within 1 and the water grows lighter toward the right.
        r.Shade([](Vector2) { return -1.0f; }, [&](Vector2 p) { return Mix(seaDeep, sea, Noise(p.x / 60.0f, p.y / 60.0f) * 0.6f + p.x / W * 0.4f); });
        // The coast runs down the left third, wavy.
        auto land = [](Vector2 p) { return 150.0f + 28.0f * std::sin(p.y / 70.0f) + 16.0f * std::sin(p.y / 23.0f) - p.x; };
        // The land function is negative to the right of the coast. Subtracting 14 pushes the edge
        // 14 pixels out to sea, and the grass drawn next leaves that strip showing as a beach. At
        // y = 0 the coast is at x = 150 and the sand begins at 136.
        r.Fill([&](Vector2 p) { return land(p) - 14.0f; }, sand);
        r.Shade([&](Vector2 p) { return land(p); },
                [&](Vector2 p) { return Mix(grass, grassDark, Noise(p.x / 40.0f, p.y / 40.0f)); });
        // Districts: soft blocks of town colour.
        struct District {
            Vector2 c;
            Vector2 half;
            Color color;
        };
        // Centre, half size and colour, in map pixels counted from the bottom left.
        const District districts[] = {
            {{330, 760}, {150, 120}, Color(0.86f, 0.78f, 0.7f)}, {{380, 470}, {130, 130}, Color(0.8f, 0.8f, 0.84f)},
            {{300, 180}, {170, 110}, Color(0.9f, 0.75f, 0.55f)}, {{470, 880}, {70, 60}, Color(0.78f, 0.84f, 0.7f)},
        };
        for (const District& d : districts) {
            r.Fill(Raster::RoundedRect(d.c, d.half, 36.0f), d.color);
            // Houses stand on a 40 x 34 grid that starts 24 pixels inside the district. The first
            // district runs from x 180 to 480, so its columns are 204 to 444, seven in all. The
            // hash leaves about a quarter of the places empty; with its arguments swapped it gives
            // a second value for the house's tone.
            for (float y = d.c.y - d.half.y + 24.0f; y < d.c.y + d.half.y - 20.0f; y += 34.0f)
                for (float x = d.c.x - d.half.x + 24.0f; x < d.c.x + d.half.x - 20.0f; x += 40.0f)
                    if (Hash(static_cast<int>(x), static_cast<int>(y)) > 0.25f)
                        r.Fill(Raster::RoundedRect(Vector2(x, y), Vector2(14.0f, 11.0f), 3.0f),
                               Mix(d.color, Color(0.45f, 0.42f, 0.45f), 0.35f + 0.2f * Hash(static_cast<int>(y), static_cast<int>(x))));
        }
        // Parks and a lake.
        r.Fill(Raster::Circle(Vector2(470, 600), 48.0f), Color(0.34f, 0.62f, 0.3f));
        r.Fill(Raster::Circle(Vector2(230, 330), 40.0f), sea);
        // A river from the hills to the sea.
        for (int i = 0; i < 24; ++i) {
            // The river is 24 short capsules. Each begins where the last one ended, and their
            // round ends close the joints along the curve.
            const float t0 = static_cast<float>(i) / 24.0f;
            const float t1 = static_cast<float>(i + 1) / 24.0f;
            // Runs from (540, 610) on the right edge at t = 0 to about (160, 473) near the coast
            // at t = 1, with the sine adding the bends.
            auto at = [](float t) { return Vector2(540.0f - 380.0f * t, 610.0f + 60.0f * std::sin(t * 6.0f) - 120.0f * t); };
            r.Fill(Raster::Capsule(at(t0), at(t1), 9.0f), Color(0.25f, 0.56f, 0.78f));
        }
        // Roads: a ring and spokes, white lines on grey.
        const std::vector<std::pair<Vector2, Vector2>> roads = {
            {{190, 60}, {200, 900}},  {{200, 900}, {520, 920}}, {{190, 60}, {520, 120}},  {{200, 470}, {520, 470}},
            {{200, 760}, {480, 760}}, {{330, 120}, {330, 930}}, {{330, 300}, {520, 300}}, {{460, 470}, {470, 900}},
        };
        // All the grey goes down before any centre line. With both in one loop, a later road would
        // paint over the line of an earlier one at their crossing.
        for (const auto& [a, b] : roads) r.Fill(Raster::Capsule(a, b, 9.0f), Color(0.42f, 0.43f, 0.47f));
        for (const auto& [a, b] : roads) r.Fill(Raster::Capsule(a, b, 1.6f), Color(0.95f, 0.93f, 0.85f));
        return r.ToSprite("WorldMap");
    }();
    return sprite;
}

// A round bubble with a point at the bottom, in two versions: accent coloured, or grey when a
// level is required. Each is drawn on first use and kept in its own slot.
std::shared_ptr<Engine::Sprite> OrderBubble(bool requiresLevel)
{
    static std::shared_ptr<Engine::Sprite> sprites[2];
    auto& sprite = sprites[requiresLevel ? 1 : 0];
    if (!sprite) {
        Raster r(200, 240);
        auto shape = Raster::Union(Raster::Circle(Vector2(100, 140), 92.0f),
                                   Raster::Polygon({Vector2(50, 80), Vector2(150, 80), Vector2(100, 4)}));
        // Sampling the shape 4 pixels higher moves it 4 pixels down, and taking 2 off the distance
        // grows it by 2, which gives the shadow. It is painted first so the bubble covers most of
        // it.
        r.Fill([shape](Vector2 p) { return shape(p + Vector2(0.0f, 4.0f)) - 2.0f; }, Color(0, 0, 0, 0.3f));
        r.Fill(shape, Color::white());
        // Radius 80 inside the bubble's 92 leaves a white rim 12 pixels wide.
        r.Fill(Raster::Circle(Vector2(100, 140), 80.0f), requiresLevel ? Color(0.55f, 0.57f, 0.62f) : Palette::Accent);
        sprite = r.ToSprite(requiresLevel ? "OrderBubbleLocked" : "OrderBubble");
    }
    return sprite;
}

// A small house on a disc. The partner version has a dark body and uses the same green for roof
// and disc; the other has a light body, a red roof and an accent disc.
std::shared_ptr<Engine::Sprite> GarageIcon(bool partner)
{
    static std::shared_ptr<Engine::Sprite> sprites[2];
    auto& sprite = sprites[partner ? 1 : 0];
    if (!sprite)
        sprite = IconOf(partner ? "PartnerGarageIcon" : "GarageIcon", 160, [partner](Raster& r, float s) {
            const Color body = partner ? Color(0.12f, 0.12f, 0.14f) : Color(0.95f, 0.95f, 0.97f);
            const Color roof = partner ? Color(0.2f, 0.85f, 0.5f) : Color(0.9f, 0.3f, 0.25f);
            // The dark disc is 6 pixels larger in radius than the coloured one over it, and shows
            // as a rim.
            r.Fill(Raster::Circle(Vector2(s, s), s - 2.0f), Color(0, 0, 0, 0.35f));
            r.Fill(Raster::Circle(Vector2(s, s), s - 8.0f), partner ? Color(0.2f, 0.85f, 0.5f) : Palette::Accent);
            r.Fill(Raster::RoundedRect(U(s, 0.0f, -0.2f), Vector2(s * 0.52f, s * 0.38f), 6.0f), body);
            r.Fill(Raster::Polygon({U(s, -0.66f, 0.12f), U(s, 0.0f, 0.6f), U(s, 0.66f, 0.12f)}), roof);
            r.Fill(Raster::RoundedRect(U(s, 0.0f, -0.33f), Vector2(s * 0.3f, s * 0.25f), 4.0f), Color(0.3f, 0.32f, 0.38f));
            // Shutter lines at three heights, all within the door, which spans -0.58 to -0.08.
            for (float y : {-0.2f, -0.33f, -0.46f})
                r.Fill(Raster::RoundedRect(U(s, 0.0f, y), Vector2(s * 0.28f, 2.0f), 1.0f), Color(0.5f, 0.52f, 0.58f));
        });
    return sprite;
}

std::shared_ptr<Engine::Sprite> PartnerLabel()
{
    static const std::shared_ptr<Engine::Sprite> sprite = [] {
        Raster r(320, 80);
        // The dark plate shows 8 pixels around the green one: half sizes of 158 x 38 against 150 x
        // 30.
        r.Fill(Raster::RoundedRect(Vector2(160, 40), Vector2(158, 38), 20.0f), Color(0.08f, 0.08f, 0.1f));
        r.Fill(Raster::RoundedRect(Vector2(160, 40), Vector2(150, 30), 14.0f), Color(0.2f, 0.85f, 0.5f));
        // A bold V mark between two bars: the partner's sign.
        r.Fill(Raster::Polygon({Vector2(130, 64), Vector2(146, 64), Vector2(160, 28), Vector2(174, 64), Vector2(190, 64), Vector2(166, 14),
                                Vector2(154, 14)}),
               Color(0.08f, 0.08f, 0.1f));
        r.Fill(Raster::RoundedRect(Vector2(75, 40), Vector2(40, 6), 3.0f), Color(0.08f, 0.08f, 0.1f));
        r.Fill(Raster::RoundedRect(Vector2(245, 40), Vector2(40, 6), 3.0f), Color(0.08f, 0.08f, 0.1f));
        return r.ToSprite("PartnerLabel");
    }();
    return sprite;
}

std::shared_ptr<Engine::Sprite> OwnedBadge()
{
    static const std::shared_ptr<Engine::Sprite> sprite = IconOf("OwnedBadge", 96, [](Raster& r, float s) {
        r.Fill(Raster::Circle(Vector2(s, s), s - 2.0f), Color::white());
        r.Fill(Raster::Circle(Vector2(s, s), s - 8.0f), Palette::Go);
        // The two strokes of the tick share the point (-0.1, -0.32), and their round ends make a
        // clean corner there.
        r.Fill(Raster::Capsule(U(s, -0.42f, 0.0f), U(s, -0.1f, -0.32f), 7.0f), Color::white());
        r.Fill(Raster::Capsule(U(s, -0.1f, -0.32f), U(s, 0.45f, 0.36f), 7.0f), Color::white());
    });
    return sprite;
}

std::shared_ptr<Engine::Sprite> Lock()
{
    static const std::shared_ptr<Engine::Sprite> sprite = IconOf("Lock", 96, [](Raster& r, float s) {
        // A full ring serves as the shackle. The body drawn next reaches up to 0.16, just under
        // the ring's centre at 0.2, and hides its lower part.
        r.Fill(Raster::Subtract(Raster::Circle(U(s, 0.0f, 0.2f), s * 0.42f), Raster::Circle(U(s, 0.0f, 0.2f), s * 0.26f)),
               Color(0.85f, 0.86f, 0.9f));
        r.Fill(Raster::RoundedRect(U(s, 0.0f, -0.3f), Vector2(s * 0.6f, s * 0.46f), 10.0f), Color(0.3f, 0.32f, 0.38f));
        r.Fill(Raster::Circle(U(s, 0.0f, -0.25f), s * 0.11f), Color(0.85f, 0.86f, 0.9f));
    });
    return sprite;
}

std::shared_ptr<Engine::Sprite> Arrow()
{
    static const std::shared_ptr<Engine::Sprite> sprite = IconOf("Arrow", 48, [](Raster& r, float s) {
        // The last point lies inside the outline and cuts the notch into the arrow's back, so the
        // order of the points matters.
        r.Fill(Raster::Polygon({U(s, -0.5f, -0.7f), U(s, 0.6f, 0.0f), U(s, -0.5f, 0.7f), U(s, -0.2f, 0.0f)}), Palette::TextDim);
    });
    return sprite;
}

std::shared_ptr<Engine::Sprite> DealerIcon()
{
    static const std::shared_ptr<Engine::Sprite> sprite = IconOf("DealerIcon", 128, [](Raster& r, float s) {
        r.Fill(Raster::RoundedRect(U(s, 0.0f, -0.05f), Vector2(s * 0.8f, s * 0.22f), 16.0f), Palette::Video);
        r.Fill(Raster::RoundedRect(U(s, -0.05f, 0.2f), Vector2(s * 0.45f, s * 0.2f), 14.0f), Palette::Video);
        r.Fill(Raster::RoundedRect(U(s, -0.05f, 0.22f), Vector2(s * 0.36f, s * 0.12f), 8.0f), Color(0.75f, 0.88f, 1.0f));
        // Each wheel is a dark tyre with a lighter hub on top, drawn after the car body so that it
        // overlaps the lower edge.
        for (float x : {-0.45f, 0.45f}) {
            r.Fill(Raster::Circle(U(s, x, -0.28f), s * 0.17f), Color(0.1f, 0.1f, 0.12f));
            r.Fill(Raster::Circle(U(s, x, -0.28f), s * 0.07f), Color(0.8f, 0.8f, 0.84f));
        }
        r.Fill(Raster::RoundedRect(U(s, 0.0f, 0.72f), Vector2(s * 0.5f, s * 0.14f), 10.0f), Palette::Accent);
    });
    return sprite;
}

std::shared_ptr<Engine::Sprite> AuctionIcon()
{
    static const std::shared_ptr<Engine::Sprite> sprite = IconOf("AuctionIcon", 128, [](Raster& r, float s) {
        // The handle goes first and the head crosses its upper end at a right angle, covering the
        // joint.
        r.Fill(Raster::Capsule(U(s, -0.55f, -0.55f), U(s, 0.15f, 0.15f), s * 0.09f), Color(0.55f, 0.35f, 0.2f));
        r.Fill(Raster::Capsule(U(s, -0.05f, 0.55f), U(s, 0.55f, -0.05f), s * 0.2f), Color(0.7f, 0.45f, 0.25f));
        r.Fill(Raster::RoundedRect(U(s, 0.0f, -0.8f), Vector2(s * 0.55f, s * 0.1f), 6.0f), Palette::Accent);
    });
    return sprite;
}

std::shared_ptr<Engine::Sprite> ParkingIcon()
{
    static const std::shared_ptr<Engine::Sprite> sprite = IconOf("ParkingIcon", 128, [](Raster& r, float s) {
        r.Fill(Raster::RoundedRect(Vector2(s, s), Vector2(s * 0.8f, s * 0.8f), 18.0f), Palette::Video);
        r.Fill(Raster::RoundedRect(U(s, -0.22f, 0.0f), Vector2(s * 0.12f, s * 0.52f), 4.0f), Color::white());
        // The ring's left side, -0.25 to -0.09, runs into the stem, which spans -0.34 to -0.10.
        // Both are white, so together they read as a P.
        r.Fill(Raster::Subtract(Raster::Circle(U(s, 0.05f, 0.22f), s * 0.3f), Raster::Circle(U(s, 0.05f, 0.22f), s * 0.14f)),
               Color::white());
        r.Fill(Raster::RoundedRect(U(s, -0.42f, 0.22f), Vector2(s * 0.08f, s * 0.3f), 2.0f), Palette::Video);
    });
    return sprite;
}

std::shared_ptr<Engine::Sprite> ShopIcon()
{
    static const std::shared_ptr<Engine::Sprite> sprite = IconOf("ShopIcon", 128, [](Raster& r, float s) {
        r.Fill(Raster::RoundedRect(U(s, 0.0f, -0.2f), Vector2(s * 0.62f, s * 0.5f), 14.0f), Palette::Premium);
        // The handle ring is centred on the bag's top edge at 0.3. Its lower half merges with the
        // bag, which has the same colour, and an arch is left standing.
        r.Fill(Raster::Subtract(Raster::Circle(U(s, 0.0f, 0.3f), s * 0.34f), Raster::Circle(U(s, 0.0f, 0.3f), s * 0.22f)),
               Palette::Premium);
        r.Fill(Raster::Polygon({U(s, 0.0f, 0.1f), U(s, 0.26f, -0.2f), U(s, 0.0f, -0.5f), U(s, -0.26f, -0.2f)}),
               Color(0.75f, 0.95f, 1.0f));
    });
    return sprite;
}

std::shared_ptr<Engine::Sprite> TimerIcon()
{
    static const std::shared_ptr<Engine::Sprite> sprite = IconOf("TimerIcon", 64, [](Raster& r, float s) {
        r.Fill(Raster::Circle(Vector2(s, s), s - 2.0f), Palette::Text);
        // The smaller dark disc leaves a light rim 5 pixels wide; the two hands start from its
        // centre.
        r.Fill(Raster::Circle(Vector2(s, s), s - 7.0f), Palette::Ink);
        r.Fill(Raster::Capsule(Vector2(s, s), U(s, 0.0f, 0.55f), 3.0f), Palette::Text);
        r.Fill(Raster::Capsule(Vector2(s, s), U(s, 0.4f, 0.0f), 3.0f), Palette::Text);
    });
    return sprite;
}

std::shared_ptr<Engine::Sprite> GarageThumbnail(const std::string& address)
{
    // Each garage its own sky and door colour.
    const Color skies[] = {Color(0.3f, 0.5f, 0.95f), Color(0.1f, 0.12f, 0.14f), Color(0.35f, 0.65f, 0.8f), Color(0.95f, 0.65f, 0.35f)};
    const Color doors[] = {Color(0.85f, 0.3f, 0.6f), Color(0.2f, 0.85f, 0.5f), Color(0.2f, 0.4f, 0.7f), Color(0.85f, 0.55f, 0.2f)};
    unsigned h = 0;
    // The unsigned char cast makes the hash the same whether or not the platform's plain char is
    // signed.
    for (char c : address) h = h * 31u + static_cast<unsigned char>(c);
    // Look 1 is reserved for addresses with the searched word, so a hash that lands on 1 goes to
    // look 0 instead. For the addresses in Register, garage_gaming_thumb gives 2,
    // garage_harbor_thumb 3 and garage_desert_thumb 0, so the four thumbnails all differ. A new
    // address may share a look.
    const size_t i = address.find("vexmor") != std::string::npos ? 1 : (h % 4 == 1 ? 0 : h % 4);
    Raster r(400, 260);
    // The blend is 1 at the bottom and near 0 at the top, so a pale horizon rises into the
    // garage's sky colour.
    r.Shade([](Vector2) { return -1.0f; }, [&](Vector2 p) { return Mix(skies[i], Color(0.95f, 0.9f, 0.85f), 1.0f - p.y / 260.0f); });
    r.Fill(Raster::RoundedRect(Vector2(200, 30), Vector2(200, 30), 0.0f), Color(0.3f, 0.3f, 0.33f));
    r.Fill(Raster::RoundedRect(Vector2(200, 120), Vector2(150, 80), 8.0f), Color(0.92f, 0.92f, 0.94f));
    r.Fill(Raster::Polygon({Vector2(35, 190), Vector2(200, 245), Vector2(365, 190)}), doors[i]);
    for (float x : {130.0f, 270.0f}) {
        r.Fill(Raster::RoundedRect(Vector2(x, 100), Vector2(55, 60), 4.0f), Color(0.35f, 0.37f, 0.42f));
        for (float y = 60.0f; y < 160.0f; y += 16.0f)
            r.Fill(Raster::RoundedRect(Vector2(x, y), Vector2(52, 2), 1.0f), Color(0.55f, 0.57f, 0.62f));
    }
    r.Fill(Raster::RoundedRect(Vector2(200, 182), Vector2(80, 12), 6.0f), doors[i]);
    return r.ToSprite(address);
}

namespace {

// A round customer portrait: face, hair and shirt from the address.
std::shared_ptr<Engine::Sprite> Portrait(const std::string& address)
{
    // The hash depends on the whole address, prefix included, so renaming an address can change
    // the face.
    unsigned h = 7;
    for (char c : address) h = h * 131u + static_cast<unsigned char>(c);
    const Color skins[] = {Color(0.98f, 0.82f, 0.68f), Color(0.85f, 0.64f, 0.46f), Color(0.6f, 0.42f, 0.3f), Color(0.95f, 0.75f, 0.6f)};
    const Color hairs[] = {Color(0.2f, 0.13f, 0.08f), Color(0.85f, 0.65f, 0.25f), Color(0.1f, 0.1f, 0.12f), Color(0.6f, 0.25f, 0.12f),
                           Color(0.5f, 0.5f, 0.55f)};
    const Color shirts[] = {Palette::Video, Palette::Go, Palette::Premium, Palette::Alert, Palette::Accent};
    // The divisors are products of the earlier table sizes (4, 4 x 5, 4 x 5 x 5), which makes each
    // choice a separate digit of the hash. With h = 137 the skin is 1, the hair 4, the shirt 1,
    // and the hair is short. Changing a table's length means changing its modulus and the divisors
    // after it.
    const Color skin = skins[h % 4];
    const Color hair = hairs[(h / 4) % 5];
    const Color shirt = shirts[(h / 20) % 5];
    const bool longHair = (h / 100) % 2 == 0;
    Raster r(160, 160);
    const float s = 80.0f;
    auto disc = Raster::Circle(Vector2(s, s), s - 2.0f);
    r.Fill(disc, Mix(shirt, Color::white(), 0.65f));
    // Wraps a shape so that it is cut at the portrait's disc, again by taking the larger distance.
    // The hair, shirt and neck use it; the face features lie well inside the disc and need no cut.
    auto inside = [disc](Raster::Distance d) { return [disc, d](Vector2 p) { return std::max(disc(p), d(p)); }; };
    // Long hair is painted before the neck and face, so it shows only around them.
    if (longHair) r.Fill(inside(Raster::RoundedRect(U(s, 0.0f, 0.0f), Vector2(s * 0.5f, s * 0.55f), 30.0f)), hair);
    r.Fill(inside(Raster::Circle(U(s, 0.0f, -1.15f), s * 0.75f)), shirt);
    r.Fill(inside(Raster::RoundedRect(U(s, 0.0f, -0.5f), Vector2(s * 0.14f, s * 0.2f), 6.0f)), skin);
    r.Fill(Raster::Circle(U(s, 0.0f, 0.1f), s * 0.4f), skin);
    // A crescent of hair: a circle minus a slightly smaller, lower one. On the middle line it
    // covers 0.42 to 0.64, which overlaps the top of the face at 0.5 and forms the fringe.
    r.Fill(Raster::Subtract(Raster::Circle(U(s, 0.0f, 0.2f), s * 0.44f), Raster::Circle(U(s, 0.0f, 0.02f), s * 0.4f)), hair);
    for (float x : {-0.15f, 0.15f}) r.Fill(Raster::Circle(U(s, x, 0.12f), s * 0.05f), Color(0.15f, 0.12f, 0.12f));
    r.Fill(Raster::Capsule(U(s, -0.12f, -0.1f), U(s, 0.12f, -0.1f), 2.5f), Color(0.7f, 0.3f, 0.3f));
    return r.ToSprite(address);
}

// A car in profile: the base in light greys with paint white (tinted later), the mask red where
// paint is. Its shape follows the kind of car.
struct Profile {
    float length = 0.8f;  // half length of the body, of the picture's half width
    float bodyTop = 0.0f; // height of the body's top edge
    // Heights and positions use the same unit as length, half the picture's width, with the car
    // facing right. In the 256 x 160 picture the visible heights are therefore -0.625 to 0.625.
    float roofFront = 0.3f, roofBack = -0.5f, roofTop = 0.42f;
    float wheel = 0.2f;
    float ride = -0.35f;
};

// Picks a shape by words in the car's id. The tests run in order and the first match wins, so an
// id with both "mini" and "sport" gets the short, tall shape. Matching is case sensitive, and
// other ids get the last shape. The values fill Profile by position, so a new field must be added
// to every list.
Profile ProfileOf(const std::string& id)
{
    if (id.find("mini") != std::string::npos || id.find("hatch") != std::string::npos)
        return {0.66f, 0.02f, 0.28f, -0.6f, 0.5f, 0.19f, -0.34f};
    if (id.find("sport") != std::string::npos || id.find("coupe") != std::string::npos)
        return {0.9f, -0.08f, 0.12f, -0.45f, 0.2f, 0.19f, -0.38f};
    if (id.find("offroad") != std::string::npos || id.find("trail") != std::string::npos)
        return {0.82f, 0.08f, 0.42f, -0.75f, 0.58f, 0.25f, -0.28f};
    return {0.86f, 0.0f, 0.3f, -0.42f, 0.4f, 0.2f, -0.36f};
}

// Draws either the picture or its paint mask with the same geometry, so the two layers line up
// pixel for pixel. In the mask the bodywork is red and the later parts are black, which cuts
// windows, lights and wheels out of the paintable area.
void DrawCar(Raster& r, const Profile& c, bool mask)
{
    const float s = static_cast<float>(r.width()) * 0.5f;
    const float ys = static_cast<float>(r.height()) * 0.5f;
    // Both axes are scaled by half the width, so wheels stay round although the picture is wider
    // than tall. In a 256 x 160 raster (0.58, -0.36) becomes about (202, 34).
    auto P = [&](float x, float y) { return Vector2(s + x * s, ys + y * s); };
    const Color paint = mask ? Color(1, 0, 0, 1) : Color(0.95f, 0.95f, 0.96f);
    const Color dark = mask ? Color(0, 0, 0, 1) : Color(0.12f, 0.12f, 0.14f);
    const Color glass = mask ? Color(0, 0, 0, 1) : Color(0.55f, 0.72f, 0.85f);
    const Color rim = mask ? Color(0, 0, 0, 1) : Color(0.78f, 0.8f, 0.84f);
    r.Fill(Raster::RoundedRect(P(0.0f, c.ride - c.wheel * 0.9f), Vector2(c.length * s * 0.95f, s * 0.05f), s * 0.05f),
           mask ? Color(0, 0, 0, 1) : Color(0, 0, 0, 0.25f));
    const float bottom = c.ride;
    r.Fill(Raster::RoundedRect(P(0.0f, (bottom + c.bodyTop) * 0.5f), Vector2(c.length * s, (c.bodyTop - bottom) * 0.5f * s), s * 0.09f),
           paint);
    // The cabin reaches 0.01 below the body's top edge, so no gap shows between the two.
    r.Fill(Raster::Polygon({P(c.roofBack - 0.16f, c.bodyTop - 0.01f), P(c.roofBack + 0.02f, c.roofTop), P(c.roofFront - 0.05f, c.roofTop),
                            P(c.roofFront + 0.22f, c.bodyTop - 0.01f)}),
           paint);
    // Windows inside the cabin.
    const float inset = 0.05f;
    r.Fill(Raster::Polygon({P(c.roofBack - 0.08f, c.bodyTop + 0.02f), P(c.roofBack + 0.06f, c.roofTop - inset),
                            P((c.roofBack + c.roofFront) * 0.5f - 0.02f, c.roofTop - inset), P((c.roofBack + c.roofFront) * 0.5f - 0.02f, c.bodyTop + 0.02f)}),
           glass);
    r.Fill(Raster::Polygon({P((c.roofBack + c.roofFront) * 0.5f + 0.02f, c.bodyTop + 0.02f), P((c.roofBack + c.roofFront) * 0.5f + 0.02f, c.roofTop - inset),
                            P(c.roofFront - 0.07f, c.roofTop - inset), P(c.roofFront + 0.13f, c.bodyTop + 0.02f)}),
           glass);
    // Lights, a bumper line and the wheels.
    r.Fill(Raster::RoundedRect(P(c.length - 0.05f, c.bodyTop - 0.08f), Vector2(s * 0.05f, s * 0.035f), 3.0f),
           mask ? Color(0, 0, 0, 1) : Color(1.0f, 0.95f, 0.7f));
    r.Fill(Raster::RoundedRect(P(-c.length + 0.04f, c.bodyTop - 0.08f), Vector2(s * 0.04f, s * 0.035f), 3.0f),
           mask ? Color(0, 0, 0, 1) : Color(0.9f, 0.15f, 0.15f));
    r.Fill(Raster::RoundedRect(P(0.0f, bottom + 0.03f), Vector2(c.length * s * 0.98f, s * 0.025f), 3.0f), dark);
    // Wheel centres sit 0.28 in from each end and level with the body's lower edge. They come
    // last, because the tyres have to cover the bodywork in the picture and black it out in the
    // mask.
    for (float x : {-c.length + 0.28f, c.length - 0.28f}) {
        r.Fill(Raster::Circle(P(x, bottom), c.wheel * s * 1.12f), mask ? Color(0, 0, 0, 1) : Color(0.2f, 0.2f, 0.22f));
        r.Fill(Raster::Circle(P(x, bottom), c.wheel * s), dark);
        r.Fill(Raster::Circle(P(x, bottom), c.wheel * s * 0.55f), rim);
    }
}

std::shared_ptr<Engine::Texture2D> CarLayer(const std::string& id, const std::string& address, bool mask)
{
    // The mask starts as opaque black, meaning no paint, while the picture starts transparent.
    Raster r(256, 160, mask ? Color(0, 0, 0, 1) : Color(0, 0, 0, 0));
    DrawCar(r, ProfileOf(id), mask);
    auto texture = r.ToTexture(address);
    // Clamping keeps filtering at the border from picking up pixels of the opposite edge.
    texture->SetWrapMode(Engine::TextureWrapMode::Clamp);
    return texture;
}

} // namespace

// Adds the portraits, car layers and garage thumbnails to the catalogue as functions that draw
// them, so nothing is painted during this call by the code here.
void Register(Engine::AssetCatalogue& catalogue)
{
    for (const char* name : {"story_ines", "story_bram", "customer_lea", "customer_mira", "customer_olek", "customer_ruud", "customer_sana",
                             "customer_tobin"}) {
        const std::string address = std::string("Characters/") + name + "_round";
        // The address is copied into the function, because the loop's string is gone when the
        // function runs later.
        catalogue.AddAsset<Engine::Sprite>(address, [address] { return Portrait(address); });
    }
    const Core::Catalogues::CarsCollection cars = Core::Catalogues::CarsCollection::Load();
    for (const Cars::CarInfo& car : cars.Values()) {
        // The car list is local to this call, so the id and both addresses are copied out of it
        // for the functions below.
        const std::string id = car.Id;
        const std::string base = car.CarPreviewIconSprites.BaseAsset;
        const std::string mask = car.CarPreviewIconSprites.MaskAsset;
        // A car without a base or mask address skips just that layer; an empty address is never
        // registered.
        if (!base.empty()) catalogue.AddAsset<Engine::Texture2D>(base, [id, base] { return CarLayer(id, base, false); });
        if (!mask.empty()) catalogue.AddAsset<Engine::Texture2D>(mask, [id, mask] { return CarLayer(id, mask, true); });
    }
    for (const char* address : {"garage_gaming_thumb", "garage_vexmor_thumb", "garage_harbor_thumb", "garage_desert_thumb"})
        catalogue.AddAsset<Engine::Sprite>(address, [a = std::string(address)] { return GarageThumbnail(a); });
}

} // namespace Content::HubArt
