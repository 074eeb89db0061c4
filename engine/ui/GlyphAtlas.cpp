/*
 * Caches rasterised glyphs by face address, glyph and pixel size. On a miss, Get rasterises the
 * glyph, lets Reserve pick a spot, copies the coverage into the last page and stores the entry.
 * Only the last page takes new glyphs, and the cursor and shelf fields describe that page alone.
 */
#include "engine/ui/GlyphAtlas.h"

#include "engine/ui/FontFace.h"

#include <algorithm>

namespace Engine {

namespace {
constexpr int Padding = 1; // keeps bilinear sampling from bleeding into the neighbour
}

void GlyphAtlas::NewPage()
{
    auto page = std::make_shared<Texture2D>(PageSize, PageSize);
    page->SetName("GlyphAtlas" + std::to_string(_pages.size()));
    page->SetWrapMode(TextureWrapMode::Clamp);
    page->SetFilterMode(_filter);
    // White even where transparent, so filtering at a glyph's edge blends alpha only and leaves no
    // dark fringe.
    page->Fill(Color32(255, 255, 255, 0));
    _pages.push_back(std::move(page));
    _cursorX = Padding;
    _shelfY = Padding;
    _shelfHeight = 0;
}

void GlyphAtlas::SetFilterMode(FilterMode mode)
{
    _filter = mode;
    for (auto& page : _pages)
        page->SetFilterMode(mode);
}

bool GlyphAtlas::Reserve(int w, int h, int& x, int& y)
{
    // Must come first, since a new page wouldn't help a bitmap wider or taller than 1022.
    if (w + 2 * Padding > PageSize || h + 2 * Padding > PageSize)
        return false;
    if (_pages.empty())
        NewPage();
    // With the cursor at 1000, a width of 30 needs 1031 pixels, so a new shelf starts past the
    // tallest glyph of this one.
    if (_cursorX + w + Padding > PageSize) {
        _shelfY += _shelfHeight + Padding;
        _cursorX = Padding;
        _shelfHeight = 0;
    }
    // Checked after the shelf change, which may have moved _shelfY past the end; NewPage resets
    // the position that is read next.
    if (_shelfY + h + Padding > PageSize)
        NewPage();
    x = _cursorX;
    y = _shelfY;
    _cursorX += w + Padding;
    _shelfHeight = std::max(_shelfHeight, h);
    return true;
}

const AtlasGlyph& GlyphAtlas::Get(const FontFace& face, int glyph, int pixelSize)
{
    const Key key{&face, glyph, pixelSize};
    if (auto it = _glyphs.find(key); it != _glyphs.end())
        return it->second;

    AtlasGlyph entry;
    const GlyphBitmap bitmap = face.Rasterize(glyph, static_cast<float>(pixelSize));
    int x = 0;
    int y = 0;
    // A glyph without pixels or without room keeps a null Page but is cached too, so it isn't
    // rasterised again.
    if (bitmap.Width > 0 && Reserve(bitmap.Width, bitmap.Height, x, y)) {
        Texture2D& page = *_pages.back();
        std::span<Color32> pixels = page.MutablePixels();
        // Bitmap rows run top to bottom, texture rows bottom to top: row 0 of the bitmap is
        // the top row of the reserved block.
        for (int row = 0; row < bitmap.Height; ++row) {
            const int ty = PageSize - 1 - (y + row);
            for (int col = 0; col < bitmap.Width; ++col) {
                const std::uint8_t a =
                    bitmap.Coverage[static_cast<std::size_t>(row) * static_cast<std::size_t>(bitmap.Width) +
                                    static_cast<std::size_t>(col)];
                pixels[static_cast<std::size_t>(ty) * PageSize + static_cast<std::size_t>(x + col)] =
                    Color32(255, 255, 255, a);
            }
        }
        page.Apply();
        const float size = static_cast<float>(PageSize);
        // The block's upper edge in texture rows: y = 1 and height 12 fill rows 1011 to 1022, so v
        // runs from 1011/1024 to 1023/1024.
        const float top = static_cast<float>(PageSize - y);
        entry.Page = _pages.back();
        entry.Uv = Rect(static_cast<float>(x) / size, (top - static_cast<float>(bitmap.Height)) / size,
                        static_cast<float>(bitmap.Width) / size, static_cast<float>(bitmap.Height) / size);
        entry.Width = static_cast<float>(bitmap.Width);
        entry.Height = static_cast<float>(bitmap.Height);
        entry.OffsetX = static_cast<float>(bitmap.OffsetX);
        entry.OffsetY = static_cast<float>(-bitmap.OffsetY);
    }
    // The reference survives later insertions, because unordered_map doesn't move its elements
    // when it rehashes.
    return _glyphs.emplace(key, entry).first->second;
}

} // namespace Engine
