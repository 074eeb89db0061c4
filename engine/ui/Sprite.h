#pragma once
// A rectangle of a texture drawn as a UI image; a sheet is one texture cut into sprites that
// labels refer to by index (`<sprite=N>`).
#include "engine/core/Rect.h"
#include "engine/render/Texture2D.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct Sprite {
    std::string Name;
    std::shared_ptr<Texture2D> Texture;
    Rect PixelRect; // inside the texture, bottom-left origin

    Vector2 size() const { return PixelRect.size(); }
    // Texture coordinates of the rect.
    Rect uv() const;

    // The whole texture as one sprite.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture2D> texture, std::string name = {});
};

class SpriteSheet {
public:
    explicit SpriteSheet(std::shared_ptr<Texture2D> texture) : _texture(std::move(texture)) {}

    const std::shared_ptr<Texture2D>& texture() const { return _texture; }
    // Adds the next sprite; returns its index.
    int Add(std::string name, Rect pixelRect);
    // Cuts the texture into equal cells, row by row from the top left.
    void AddGrid(int columns, int rows);
    int count() const { return static_cast<int>(_sprites.size()); }
    // nullptr when out of range.
    std::shared_ptr<Sprite> Get(int index) const;

private:
    std::shared_ptr<Texture2D> _texture;
    std::vector<std::shared_ptr<Sprite>> _sprites;
};

} // namespace Engine
