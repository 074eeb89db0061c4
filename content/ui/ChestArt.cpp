/*
 * Draws the chest and its rosette with Raster in pixel coordinates, y up, by laying shapes over
 * one another from back to front. Both public functions paint on first use and keep the sprites in
 * function statics, so later calls hand out the same shared objects.
 */
#include "content/ui/ChestArt.h"

#include "content/ui/Raster.h"

#include <cmath>
#include <string>

namespace Content::ChestArt {

namespace {

using Engine::Color;
using Engine::Vector2;

constexpr int W = 256;
constexpr int H = 224;

// Paints one variant. Open and closed share the body, and golden only swaps the three colours, so
// the shapes are the same in both metals.
std::shared_ptr<Engine::Sprite> Draw(bool open, bool golden)
{
    const Color wood = golden ? Color(0.93f, 0.66f, 0.14f) : Color(0.62f, 0.38f, 0.2f);
    const Color woodDark = golden ? Color(0.74f, 0.45f, 0.08f) : Color(0.44f, 0.25f, 0.12f);
    const Color band = golden ? Color(0.98f, 0.9f, 0.55f) : Color(0.78f, 0.8f, 0.84f);
    Raster r(W, H);
    // The body, its bands and the lock plate.
    r.Fill(Raster::RoundedRect({128.0f, 62.0f}, {108.0f, 56.0f}, 14.0f), woodDark);
    // The lighter wood is inset in the dark shape and sits 4 pixels higher, which leaves a dark
    // rim of 8 pixels at the sides, 12 below and 4 above.
    r.Fill(Raster::RoundedRect({128.0f, 66.0f}, {100.0f, 48.0f}, 10.0f), wood);
    for (float x : {58.0f, 198.0f}) r.Fill(Raster::RoundedRect({x, 62.0f}, {12.0f, 56.0f}, 4.0f), band);
    if (open) {
        // The lid stands up behind, the inside glows.
        r.Fill(Raster::RoundedRect({128.0f, 170.0f}, {104.0f, 40.0f}, 16.0f), woodDark);
        r.Fill(Raster::RoundedRect({128.0f, 168.0f}, {94.0f, 32.0f}, 12.0f), wood);
        // The glow covers y 112 to 132 and so bridges the gap between the body's top at 118 and
        // the raised lid's bottom at 130.
        r.Fill(Raster::RoundedRect({128.0f, 122.0f}, {98.0f, 10.0f}, 5.0f), Color(1.0f, 0.93f, 0.55f));
        r.Fill(Raster::Circle({128.0f, 126.0f}, 26.0f), Color(1.0f, 0.85f, 0.3f, 0.85f));
    } else {
        r.Fill(Raster::RoundedRect({128.0f, 136.0f}, {108.0f, 34.0f}, 22.0f), woodDark);
        r.Fill(Raster::RoundedRect({128.0f, 138.0f}, {100.0f, 27.0f}, 18.0f), wood);
        for (float x : {58.0f, 198.0f}) r.Fill(Raster::RoundedRect({x, 136.0f}, {12.0f, 34.0f}, 4.0f), band);
        // The lock plate must follow the lid and the body, since it spans y 78 to 130 across their
        // seam; the keyhole goes on top of it.
        r.Fill(Raster::RoundedRect({128.0f, 104.0f}, {22.0f, 26.0f}, 6.0f), band);
        r.Fill(Raster::Circle({128.0f, 100.0f}, 7.0f), woodDark);
    }
    const std::string name = std::string(golden ? "GoldenChest" : "Chest") + (open ? "Open" : "");
    return r.ToSprite(name);
}

} // namespace

std::shared_ptr<Engine::Sprite> Chest(bool open, bool golden)
{
    // All four variants are painted on the first call. The rows are closed and open, the columns
    // plain and golden, matching the index below.
    static const std::shared_ptr<Engine::Sprite> sprites[2][2] = {{Draw(false, false), Draw(false, true)}, {Draw(true, false), Draw(true, true)}};
    return sprites[open ? 1 : 0][golden ? 1 : 0];
}

std::shared_ptr<Engine::Sprite> Rosette()
{
    static const std::shared_ptr<Engine::Sprite> sprite = [] {
        constexpr int S = 320;
        Raster r(S, S);
        const Vector2 c(S * 0.5f, S * 0.5f);
        r.Shade(
            [c](Vector2 p) {
                const Vector2 d(p.x - c.x, p.y - c.y);
                const float angle = std::atan2(d.y, d.x);
                const float ray = std::cos(angle * 12.0f); // twelve rays
                // A direction belongs to a ray where the cosine exceeds 0.2, about 13 of every 30
                // degrees, and reaches 156 pixels there. Between rays the radius is 0, so nothing
                // but the centre counts as inside.
                return std::sqrt(d.x * d.x + d.y * d.y) - (ray > 0.2f ? S * 0.5f - 4.0f : 0.0f);
            },
            [c](Vector2 p) {
                const float dist = std::sqrt((p.x - c.x) * (p.x - c.x) + (p.y - c.y) * (p.y - c.y)) / (S * 0.5f);
                // Opacity falls from 0.55 at the centre to 0.275 halfway out and almost nothing at
                // the rays' ends.
                return Color(1.0f, 0.86f, 0.4f, 0.55f * (1.0f - dist));
            });
        return r.ToSprite("ChestRosette");
    }();
    return sprite;
}

} // namespace Content::ChestArt
