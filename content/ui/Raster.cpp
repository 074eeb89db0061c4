/*
 * Draws shapes into a pixel buffer in memory and turns the result into a texture or a sprite. The
 * static functions return distance functions, which can be nested through Union and Subtract and
 * then passed to Fill or Shade. Drawing order matters, because each call blends over the pixels
 * left by earlier ones.
 */
#include "content/ui/Raster.h"

#include <algorithm>
#include <cmath>

namespace Content {

using Engine::Color;
using Engine::Vector2;

// Both sizes are widened before multiplying, so the product is not computed in int. They must not
// be negative, since the cast would turn them into huge counts.
Raster::Raster(int width, int height, Color clear)
    : _width(width), _height(height), _pixels(static_cast<size_t>(width) * static_cast<size_t>(height), clear)
{
}

void Raster::Fill(const Distance& shape, const Color& color)
{
    Shade(shape, [&color](Vector2) { return color; });
}

void Raster::Shade(const Distance& shape, const std::function<Color(Vector2)>& color)
{
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            // Distances are sampled at the pixel's centre, hence the half.
            const Vector2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // The edge is one pixel wide: a distance of -0.5 gives full coverage, 0 gives half and
            // 0.5 gives none.
            const float coverage = std::clamp(0.5f - shape(p), 0.0f, 1.0f);
            if (coverage <= 0.0f) continue;
            const Color c = color(p);
            const float a = c.a * coverage;
            Color& dst = _pixels[static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)];
            // Colours are stored without being multiplied by alpha, so the blended sum is divided
            // by the new alpha. Half-covered red over a clear pixel gives alpha 0.5 and still full
            // red, which avoids dark fringes.
            const float outA = a + dst.a * (1.0f - a);
            // Skipping zero alpha also prevents a division by zero below.
            if (outA <= 0.0f) continue;
            dst.r = (c.r * a + dst.r * dst.a * (1.0f - a)) / outA;
            dst.g = (c.g * a + dst.g * dst.a * (1.0f - a)) / outA;
            dst.b = (c.b * a + dst.b * dst.a * (1.0f - a)) / outA;
            dst.a = outA;
        }
}

std::shared_ptr<Engine::Texture2D> Raster::ToTexture(const std::string& name) const
{
    auto texture = std::make_shared<Engine::Texture2D>(_width, _height);
    texture->SetName(name);
    texture->SetPixels(_pixels);
    texture->Apply();
    return texture;
}

std::shared_ptr<Engine::Sprite> Raster::ToSprite(const std::string& name) const
{
    return Engine::Sprite::FromTexture(ToTexture(name), name);
}

Raster::Distance Raster::RoundedRect(Vector2 center, Vector2 halfSize, float radius)
{
    return [=](Vector2 p) {
        // The radius should not exceed the smaller half size. With half size (50, 20), radius 10
        // and a point 55 right of the centre, qx is 15 and qy is -10, so the result is 15 + 0 - 10
        // = 5 pixels outside.
        const float qx = std::abs(p.x - center.x) - (halfSize.x - radius);
        const float qy = std::abs(p.y - center.y) - (halfSize.y - radius);
        const float ox = std::max(qx, 0.0f);
        const float oy = std::max(qy, 0.0f);
        return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}

Raster::Distance Raster::Circle(Vector2 center, float radius)
{
    return [=](Vector2 p) { return (p - center).magnitude() - radius; };
}

Raster::Distance Raster::Capsule(Vector2 a, Vector2 b, float radius)
{
    return [=](Vector2 p) {
        const Vector2 pa = p - a;
        const Vector2 ba = b - a;
        const float len = Vector2::Dot(ba, ba);
        // When both ends coincide, h stays 0 and the capsule becomes a circle.
        const float h = len > 0.0f ? std::clamp(Vector2::Dot(pa, ba) / len, 0.0f, 1.0f) : 0.0f;
        return (pa - ba * h).magnitude() - radius;
    };
}

Raster::Distance Raster::Polygon(std::vector<Vector2> points)
{
    return [points = std::move(points)](Vector2 p) {
        // At least one point is required, as the first seeds the minimum. d holds a squared
        // distance until the final root.
        float d = Vector2::Dot(p - points[0], p - points[0]);
        bool inside = false;
        // j trails i by one and starts at the last point, so the closing edge is included.
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Vector2 e = points[j] - points[i];
            const Vector2 w = p - points[i];
            // The small floor keeps two equal neighbouring points from dividing by zero.
            const float t = std::clamp(Vector2::Dot(w, e) / std::max(Vector2::Dot(e, e), 1e-6f), 0.0f, 1.0f);
            const Vector2 b = w - e * t;
            d = std::min(d, Vector2::Dot(b, b));
            // One comparison includes its end and the other does not, so a vertex shared by two
            // edges is not counted twice.
            const bool c1 = p.y >= points[i].y;
            const bool c2 = p.y < points[j].y;
            const bool c3 = e.x * w.y > e.y * w.x;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) inside = !inside;
        }
        return (inside ? -1.0f : 1.0f) * std::sqrt(d);
    };
}

Raster::Distance Raster::Union(Distance a, Distance b)
{
    return [a = std::move(a), b = std::move(b)](Vector2 p) { return std::min(a(p), b(p)); };
}

Raster::Distance Raster::Subtract(Distance a, Distance b)
{
    // Negating b swaps its inside and outside. A point with a = -5 and b = -2 gives max(-5, 2) =
    // 2, so it is cut out.
    return [a = std::move(a), b = std::move(b)](Vector2 p) { return std::max(a(p), -b(p)); };
}

} // namespace Content
