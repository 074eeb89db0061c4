#pragma once
// A small anti-aliased rasteriser for generated UI art: shapes are signed distances in pixels
// (y up, origin at the bottom left) blended over what is already drawn.
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Content {

class Raster {
public:
    // A signed distance: negative inside the shape.
    using Distance = std::function<float(Engine::Vector2)>;

    Raster(int width, int height, Engine::Color clear = Engine::Color(0, 0, 0, 0));

    int width() const { return _width; }
    int height() const { return _height; }

    // Blends the colour over every pixel by the coverage of the shape (one pixel of soft edge).
    void Fill(const Distance& shape, const Engine::Color& color);
    // Like Fill, the colour taken per pixel.
    void Shade(const Distance& shape, const std::function<Engine::Color(Engine::Vector2)>& color);

    std::shared_ptr<Engine::Texture2D> ToTexture(const std::string& name) const;
    std::shared_ptr<Engine::Sprite> ToSprite(const std::string& name) const;

    // -- distances
    static Distance RoundedRect(Engine::Vector2 center, Engine::Vector2 halfSize, float radius);
    static Distance Circle(Engine::Vector2 center, float radius);
    static Distance Capsule(Engine::Vector2 a, Engine::Vector2 b, float radius);
    // Convex or not, by the even-odd rule.
    static Distance Polygon(std::vector<Engine::Vector2> points);
    static Distance Union(Distance a, Distance b);
    static Distance Subtract(Distance a, Distance b);

private:
    int _width;
    int _height;
    std::vector<Engine::Color> _pixels;
};

} // namespace Content
