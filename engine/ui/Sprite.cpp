/*
 * Describes sprites as pixel rects on a shared texture and converts those rects to texture
 * coordinates. A sheet appends its sprites in order, by hand or as a grid, and an index stays
 * valid because nothing here removes one.
 */
#include "engine/ui/Sprite.h"

namespace Engine {

// Without a usable texture the full unit rect is returned, which avoids dividing by zero. On a 256
// by 128 texture, a 64 by 32 rect at (64, 32) gives 0.25 for all four values.
Rect Sprite::uv() const
{
    if (Texture == nullptr || Texture->width() == 0 || Texture->height() == 0)
        return Rect(0.0f, 0.0f, 1.0f, 1.0f);
    const float w = static_cast<float>(Texture->width());
    const float h = static_cast<float>(Texture->height());
    return Rect(PixelRect.x / w, PixelRect.y / h, PixelRect.width / w, PixelRect.height / h);
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture2D> texture, std::string name)
{
    auto sprite = std::make_shared<Sprite>();
    // The texture's name and size must be read before the pointer is moved into the sprite below.
    sprite->Name = name.empty() && texture ? texture->name() : std::move(name);
    if (texture)
        sprite->PixelRect = Rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    sprite->Texture = std::move(texture);
    return sprite;
}

int SpriteSheet::Add(std::string name, Rect pixelRect)
{
    auto sprite = std::make_shared<Sprite>();
    sprite->Name = std::move(name);
    sprite->Texture = _texture;
    sprite->PixelRect = pixelRect;
    _sprites.push_back(std::move(sprite));
    return count() - 1;
}

void SpriteSheet::AddGrid(int columns, int rows)
{
    if (_texture == nullptr || columns <= 0 || rows <= 0)
        return;
    const float w = static_cast<float>(_texture->width()) / static_cast<float>(columns);
    const float h = static_cast<float>(_texture->height()) / static_cast<float>(rows);
    // Rows count from the top but pixel rects from the bottom, so the row is flipped: with 4 rows
    // on a height of 256, row 0 starts at y = 192. The number in each name is the index the sprite
    // is about to get.
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            Add(_texture->name() + "_" + std::to_string(count()),
                Rect(static_cast<float>(column) * w, static_cast<float>(rows - 1 - row) * h, w, h));
}

std::shared_ptr<Sprite> SpriteSheet::Get(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return _sprites[static_cast<std::size_t>(index)];
}

} // namespace Engine
