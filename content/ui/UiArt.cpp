/*
 * Paints the UI's pictures pixel by pixel and returns them as sprites. Two painters share the
 * work: Scene composes a loading picture from four colours, and Icon asks a shading function for
 * the colour at each point of a small square. The public functions supply the colours or the
 * shape. No sprite is cached, so repeated calls paint new textures, and a caller that needs a
 * picture often should keep it. In both painters y grows upwards.
 */
#include "content/ui/UiArt.h"

#include "engine/render/Texture2D.h"

#include <cmath>
#include <functional>
#include <string>

namespace Content::UiArt {
namespace {

using Engine::Color;

// Blends all four channels, alpha included. The factor is not clamped, so callers must keep it
// within 0 to 1, as both uses in Scene do.
Color Mix(const Color& a, const Color& b, float t)
{
    return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}

// A portrait picture: sky gradient, floor, and a rounded car body with two wheels.
std::shared_ptr<Engine::Sprite> Scene(const std::string& name, Color skyTop, Color skyBottom, Color floor, Color car)
{
    constexpr int W = 270;
    constexpr int H = 480;
    auto texture = std::make_shared<Engine::Texture2D>(W, H);
    texture->SetName(name);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const float u = static_cast<float>(x) / W;
            const float v = static_cast<float>(y) / H;
            // The floor blends at most 30 percent towards the lower sky colour, then the sky
            // starts at the full colour. That jump at v = 0.35, row 168 of 480, draws the horizon.
            Color c = v < 0.35f ? Mix(floor, skyBottom, v / 0.35f * 0.3f) : Mix(skyBottom, skyTop, (v - 0.35f) / 0.65f);
            // The fourth power in x against the square in y gives a long body with a flat top and
            // rounded ends, about 103 pixels to either side and 29 up and down. The roof is a
            // plain ellipse that overlaps the body's top edge, so no gap shows between them.
            const float bodyX = (u - 0.5f) / 0.38f;
            const float bodyY = (v - 0.42f) / 0.06f;
            const float roofX = (u - 0.52f) / 0.22f;
            const float roofY = (v - 0.49f) / 0.05f;
            if (bodyX * bodyX * bodyX * bodyX + bodyY * bodyY < 1.0f || roofX * roofX + roofY * roofY < 1.0f)
                c = car;
            for (float wheel : {0.28f, 0.72f}) {
                // Distances are turned back into pixels so that the wheels come out round; in u
                // and v the 270 by 480 picture would stretch them. Painted after the body, they
                // cover its lower edge.
                const float dx = (u - wheel) * W;
                const float dy = (v - 0.37f) * H;
                const float d = std::sqrt(dx * dx + dy * dy);
                if (d < 22.0f)
                    c = d < 10.0f ? Color(0.7f, 0.7f, 0.72f) : Color(0.08f, 0.08f, 0.09f);
            }
            texture->SetPixel(x, y, c);
        }
    texture->Apply();
    return Engine::Sprite::FromTexture(texture, name);
}

// Hands the shading function coordinates from about -0.99 to 0.99, with 0 in the middle of the
// picture. Sampling at pixel centres keeps shapes symmetric: column 0 maps to -0.9896 and column
// 95 to 0.9896. One unit is 48 pixels.
std::shared_ptr<Engine::Sprite> Icon(const std::string& name, const std::function<Color(float, float)>& shade)
{
    constexpr int S = 96; // the flying icons and the gold rain draw it at this size
    auto texture = std::make_shared<Engine::Texture2D>(S, S);
    texture->SetName(name);
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x)
            texture->SetPixel(x, y, shade((x + 0.5f) / S * 2.0f - 1.0f, (y + 0.5f) / S * 2.0f - 1.0f));
    texture->Apply();
    return Engine::Sprite::FromTexture(texture, name);
}

} // namespace

// The list is a static, so the returned reference stays valid. A new address also needs a branch
// in LoadingArt, or asking for it gives null.
const std::vector<std::string>& LoadingArtAddresses()
{
    static const std::vector<std::string> addresses = {"LoadingArt0", "LoadingArt1", "LoadingArt2"};
    return addresses;
}

const std::vector<std::string>& PartnerLoadingArtAddresses()
{
    static const std::vector<std::string> addresses = {"PartnerArt0"};
    return addresses;
}

// Colours go to Scene in the order sky top, sky bottom, floor, car. The picture is painted on the
// spot, all 129,600 pixels of it, so this is not a call to make per frame.
std::shared_ptr<Engine::Sprite> LoadingArt(const std::string& address)
{
    if (address == "LoadingArt0")
        return Scene(address, Color(0.18f, 0.38f, 0.78f), Color(0.95f, 0.62f, 0.38f), Color(0.2f, 0.2f, 0.24f),
                     Color(0.85f, 0.12f, 0.12f));
    if (address == "LoadingArt1")
        return Scene(address, Color(0.08f, 0.1f, 0.25f), Color(0.36f, 0.25f, 0.55f), Color(0.15f, 0.15f, 0.18f),
                     Color(0.95f, 0.8f, 0.2f));
    if (address == "LoadingArt2")
        return Scene(address, Color(0.45f, 0.75f, 0.95f), Color(0.85f, 0.92f, 0.98f), Color(0.35f, 0.36f, 0.38f),
                     Color(0.1f, 0.45f, 0.85f));
    if (address == "PartnerArt0")
        return Scene(address, Color(0.05f, 0.05f, 0.05f), Color(0.2f, 0.8f, 0.45f), Color(0.1f, 0.1f, 0.1f),
                     Color(0.95f, 0.95f, 0.95f));
    return nullptr;
}

std::shared_ptr<Engine::Sprite> GoldCoin()
{
    return Icon("GoldCoin", [](float x, float y) {
        const float d = std::sqrt(x * x + y * y);
        // Leaves a coin of about 46 pixels' radius; the darker rim starts at 36.
        if (d > 0.95f)
            return Color(0, 0, 0, 0);
        return d > 0.75f ? Color(0.85f, 0.55f, 0.05f) : Color(1.0f, 0.8f, 0.15f);
    });
}

std::shared_ptr<Engine::Sprite> PremiumGem()
{
    return Icon("PremiumGem", [](float x, float y) {
        // Summing |x| and |y| instead of taking the distance turns the circle into a diamond
        // standing on its point.
        const float d = std::abs(x) + std::abs(y);
        if (d > 0.95f)
            return Color(0, 0, 0, 0);
        return d > 0.7f ? Color(0.15f, 0.55f, 0.85f) : Color(0.35f, 0.9f, 1.0f);
    });
}

std::shared_ptr<Engine::Sprite> LikesHeart()
{
    return Icon("LikesHeart", [](float x, float y) {
        // Two lobes over a point: |x| folded, the classic implicit heart.
        const float ax = std::abs(x) * 1.1f;
        const float ay = y * 1.15f + 0.1f;
        // Negative inside the heart, positive outside. On the middle axis ax is 0 and the edge
        // lies where ay * ay = 0.5, so the heart runs from y = -0.70 at the point to 0.53 at the
        // notch.
        const float f = std::pow(ax * ax + ay * ay - 0.5f, 3.0f) - ax * ax * ay * ay * ay;
        if (f > 0.0f)
            return Color(0, 0, 0, 0);
        // The rim is a band of f, not of distance, so its width varies along the outline.
        return f > -0.01f ? Color(0.75f, 0.1f, 0.25f) : Color(0.98f, 0.3f, 0.45f);
    });
}

std::shared_ptr<Engine::Sprite> ExpStar()
{
    return Icon("ExpStar", [](float x, float y) {
        const float r = std::sqrt(x * x + y * y);
        const float a = std::atan2(y, x) + 1.5708f;
        // |cos(2.5a)| repeats every 72 degrees, which makes five tips at 0.95 with valleys at 0.5
        // between them. The cube slims the tips: 18 degrees off a tip the edge is already down to
        // 0.66, where the plain cosine would give 0.82.
        const float edge = 0.5f + 0.45f * std::pow(std::abs(std::cos(a * 2.5f)), 3.0f);
        if (r > edge)
            return Color(0, 0, 0, 0);
        return r > edge - 0.12f ? Color(0.35f, 0.2f, 0.75f) : Color(0.6f, 0.45f, 1.0f);
    });
}

std::shared_ptr<Engine::Sprite> PlusSign()
{
    return Icon("PlusSign", [](float x, float y) {
        const float d = std::sqrt(x * x + y * y);
        if (d > 0.95f)
            return Color(0, 0, 0, 0);
        if ((std::abs(x) < 0.16f && std::abs(y) < 0.55f) || (std::abs(y) < 0.16f && std::abs(x) < 0.55f))
            return Color(1.0f, 1.0f, 1.0f);
        return Color(0.2f, 0.68f, 0.32f);
    });
}

std::shared_ptr<Engine::Sprite> Pack(int rarity)
{
    const Color colors[] = {Color(0.55f, 0.6f, 0.68f), Color(0.25f, 0.5f, 0.95f), Color(0.95f, 0.6f, 0.1f)};
    // Rarities outside 0 to 2 take the nearest colour, so 7 is orange like 2. The sprite's name
    // keeps the number as given, here "Pack7".
    const Color body = colors[rarity < 0 ? 0 : (rarity > 2 ? 2 : rarity)];
    return Icon("Pack" + std::to_string(rarity), [body](float x, float y) {
        if (std::abs(x) > 0.8f || std::abs(y) > 0.9f)
            return Color(0, 0, 0, 0);
        // Two ribbons, each about 8 pixels wide: one across the upper part, one down the middle.
        if (std::abs(y - 0.35f) < 0.08f || std::abs(x) < 0.08f)
            return Color(1.0f, 0.95f, 0.8f);
        return body;
    });
}

} // namespace Content::UiArt
