/*
 * Draws the hint pictures in code from distance shapes, functions that tell how far a pixel lies
 * from an outline. Shapes are joined with unions and painted in layers, later fills covering
 * earlier ones. Each picture is drawn on the first call and kept in a function static, so later
 * callers share one sprite and a change made to it shows everywhere.
 */
#include "content/tutorial/DetailingTutorialArt.h"

#include "content/ui/Raster.h"

#include <algorithm>
#include <string>

namespace Content::DetailingTutorialArt {

namespace {

using Engine::Color;
using Engine::Vector2;

// Clamped, so the edges of a picture do not bleed into each other when it is drawn scaled.
std::shared_ptr<Engine::Sprite> Clamped(const Raster& raster, const std::string& name)
{
    std::shared_ptr<Engine::Sprite> sprite = raster.ToSprite(name);
    sprite->Texture->SetWrapMode(Engine::TextureWrapMode::Clamp);
    return sprite;
}

// Taking a constant off the distance pushes the outline outward by that many pixels: a point 4
// pixels outside, grown by 6, reads -2 and so counts as inside.
Raster::Distance Grow(Raster::Distance shape, float by)
{
    return [shape = std::move(shape), by](Vector2 p) { return shape(p) - by; };
}

} // namespace

std::shared_ptr<Engine::Sprite> Hand()
{
    static std::shared_ptr<Engine::Sprite> sprite = [] {
        Raster raster(HandWidth, HandHeight);
        // The capsule's top is at 228 + 22 = 250 and the outline adds 6, which puts
        // FingertipPixel's 252 within the outline of the tip. Move the finger and that constant
        // has to move too.
        const Raster::Distance finger = Raster::Capsule({78.0f, 120.0f}, {78.0f, 228.0f}, 22.0f);
        const Raster::Distance palm = Raster::RoundedRect({104.0f, 92.0f}, {62.0f, 52.0f}, 30.0f);
        const Raster::Distance middle = Raster::Circle({124.0f, 136.0f}, 20.0f);
        const Raster::Distance ring = Raster::Circle({150.0f, 128.0f}, 19.0f);
        const Raster::Distance little = Raster::Circle({171.0f, 114.0f}, 16.0f);
        const Raster::Distance thumb = Raster::Capsule({56.0f, 70.0f}, {36.0f, 128.0f}, 19.0f);
        Raster::Distance hand = Raster::Union(finger, palm);
        for (const Raster::Distance& part : {middle, ring, little, thumb})
            hand = Raster::Union(hand, part);
        const Raster::Distance cuff = Raster::RoundedRect({106.0f, 26.0f}, {54.0f, 22.0f}, 10.0f);

        const Color outline(0.12f, 0.13f, 0.18f, 1.0f);
        const Color skin(1.0f, 0.87f, 0.74f, 1.0f);
        const Color shade(0.93f, 0.74f, 0.6f, 1.0f);
        const Color sleeve(0.2f, 0.55f, 0.95f, 1.0f);
        // Painted first and 6 pixels larger, so the skin and sleeve laid over it leave only a dark
        // rim.
        raster.Fill(Grow(Raster::Union(hand, cuff), 6.0f), outline);
        // Lit from the top left: the skin darkens toward the bottom right.
        raster.Shade(hand, [&](Vector2 p) {
            // At the fingertip (78, 250) the sum is -32, clamped to 0, which is plain skin; at the
            // little finger (171, 114) it is 142.6 / 220, about 0.65 of the way to the shade.
            const float t = std::clamp((p.x - p.y * 0.6f + 40.0f) / 220.0f, 0.0f, 1.0f);
            return Color(skin.r + (shade.r - skin.r) * t, skin.g + (shade.g - skin.g) * t, skin.b + (shade.b - skin.b) * t, 1.0f);
        });
        // The creases between the curled fingers and the nail on the pointing one.
        raster.Fill(Raster::Capsule({112.0f, 118.0f}, {110.0f, 100.0f}, 2.5f), shade);
        raster.Fill(Raster::Capsule({138.0f, 112.0f}, {136.0f, 96.0f}, 2.5f), shade);
        raster.Fill(Raster::Capsule({160.0f, 102.0f}, {158.0f, 88.0f}, 2.5f), shade);
        raster.Fill(Raster::RoundedRect({78.0f, 224.0f}, {11.0f, 13.0f}, 9.0f), Color(1.0f, 0.95f, 0.92f, 1.0f));
        // Comes after the hand, to cover the palm where the two overlap, between y 40 and 48.
        raster.Fill(cuff, sleeve);
        raster.Fill(Raster::RoundedRect({106.0f, 36.0f}, {50.0f, 4.0f}, 3.0f), Color(1.0f, 1.0f, 1.0f, 0.5f));
        return Clamped(raster, "DetailingTutorialHand");
    }();
    return sprite;
}

std::shared_ptr<Engine::Sprite> Disc()
{
    static std::shared_ptr<Engine::Sprite> sprite = [] {
        Raster raster(128, 128);
        // A radius of 63 in a 128 pixel picture leaves a clear pixel at the border, which clamping
        // then repeats instead of a cut edge.
        raster.Fill(Raster::Circle({64.0f, 64.0f}, 63.0f), Color::white());
        return Clamped(raster, "DetailingTutorialDisc");
    }();
    return sprite;
}

std::shared_ptr<Engine::Sprite> RoundEnd()
{
    static std::shared_ptr<Engine::Sprite> sprite = [] {
        Raster raster(64, 128);
        // The circle is centred on the left edge, so only its right half falls inside the picture.
        // The thin rectangle keeps the flat side at full height for the first two pixels, where it
        // meets the strip.
        raster.Fill(Raster::Union(Raster::Circle({0.0f, 64.0f}, 63.0f), Raster::RoundedRect({0.0f, 64.0f}, {2.0f, 63.0f}, 0.0f)),
                    Color::white());
        return Clamped(raster, "DetailingTutorialRoundEnd");
    }();
    return sprite;
}

} // namespace Content::DetailingTutorialArt
