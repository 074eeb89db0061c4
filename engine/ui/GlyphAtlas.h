#pragma once
// Glyph bitmaps packed into atlas textures on first use (white, coverage in alpha), shelf by
// shelf; a full page starts the next one.
#include "engine/core/Rect.h"
#include "engine/render/Texture2D.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {

class FontFace;

struct AtlasGlyph {
    std::shared_ptr<Texture2D> Page; // nullptr for glyphs with no pixels (spaces)
    Rect Uv;
    float OffsetX = 0.0f; // pixels, from the pen to the left edge
    float OffsetY = 0.0f; // pixels, from the baseline up to the top edge
    float Width = 0.0f;
    float Height = 0.0f;
};

class GlyphAtlas {
public:
    static constexpr int PageSize = 1024;

    const AtlasGlyph& Get(const FontFace& face, int glyph, int pixelSize);
    int pageCount() const { return static_cast<int>(_pages.size()); }
    void SetFilterMode(FilterMode mode);

private:
    struct Key {
        const FontFace* Face;
        int Glyph;
        int PixelSize;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const
        {
            return std::hash<const void*>()(k.Face) ^ (static_cast<std::size_t>(k.Glyph) * 2654435761u) ^
                   (static_cast<std::size_t>(k.PixelSize) << 20);
        }
    };

    // Where a w x h bitmap goes; starts a new page or shelf as needed.
    bool Reserve(int w, int h, int& x, int& y);
    void NewPage();

    std::unordered_map<Key, AtlasGlyph, KeyHash> _glyphs;
    std::vector<std::shared_ptr<Texture2D>> _pages;
    FilterMode _filter = FilterMode::Bilinear;
    int _cursorX = 0;
    int _shelfY = 0;
    int _shelfHeight = 0;
};

} // namespace Engine
