/*
 * Reads a TrueType file and answers metric and bitmap queries on it. The stb_truetype info points
 * into the file's bytes and doesn't copy them, so _bytes must stay unchanged as long as _info is
 * used. Vertical metrics are kept in font units and scaled per query, so one face serves different
 * sizes.
 */
#include "engine/ui/FontFace.h"

#include "engine/core/Log.h"

#include <fstream>
#include <iterator>

// The one translation unit that carries the stb_truetype implementation.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace Engine {

struct FontFace::Info {
    stbtt_fontinfo Font{};
};

FontFace::FontFace(std::string path, std::vector<unsigned char> bytes)
    : _path(std::move(path)), _bytes(std::move(bytes)), _info(std::make_unique<Info>())
{
}

// Defaulted here, where Info is complete, because the unique_ptr needs the full type to delete it.
FontFace::~FontFace() = default;

std::unique_ptr<FontFace> FontFace::Load(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("Font file not found: " + path);
        return nullptr;
    }
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    auto face = std::unique_ptr<FontFace>(new FontFace(path, std::move(bytes)));
    const int offset = stbtt_GetFontOffsetForIndex(face->_bytes.data(), 0);
    if (face->_bytes.empty() || offset < 0 || !stbtt_InitFont(&face->_info->Font, face->_bytes.data(), offset)) {
        Log::Error("Not a TrueType font: " + path);
        return nullptr;
    }
    stbtt_GetFontVMetrics(&face->_info->Font, &face->_ascent, &face->_descent, &face->_lineGap);
    return face;
}

int FontFace::GlyphIndex(char32_t codepoint) const
{
    return stbtt_FindGlyphIndex(&_info->Font, static_cast<int>(codepoint));
}

float FontFace::Scale(float fontSize) const
{
    // With 2048 units to the em, size 16 gives 1/128, so an advance of 1024 units becomes 8
    // pixels.
    return stbtt_ScaleForMappingEmToPixels(&_info->Font, fontSize);
}

float FontFace::Ascent(float fontSize) const { return static_cast<float>(_ascent) * Scale(fontSize); }
float FontFace::Descent(float fontSize) const { return static_cast<float>(_descent) * Scale(fontSize); }

float FontFace::LineHeight(float fontSize) const
{
    // The descent is negative, so subtracting it adds its depth: 1900 - (-500) + 0 is 2400 units.
    return static_cast<float>(_ascent - _descent + _lineGap) * Scale(fontSize);
}

float FontFace::Advance(int glyph, float fontSize) const
{
    int advance = 0;
    int bearing = 0;
    stbtt_GetGlyphHMetrics(&_info->Font, glyph, &advance, &bearing);
    return static_cast<float>(advance) * Scale(fontSize);
}

float FontFace::Kerning(int left, int right, float fontSize) const
{
    return static_cast<float>(stbtt_GetGlyphKernAdvance(&_info->Font, left, right)) * Scale(fontSize);
}

GlyphBitmap FontFace::Rasterize(int glyph, float pixelSize) const
{
    GlyphBitmap bitmap;
    const float scale = Scale(pixelSize);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The box's y axis points down from the baseline: x from 1 to 9 and y from -12 to 0 make an 8
    // x 12 bitmap with OffsetY -12.
    stbtt_GetGlyphBitmapBox(&_info->Font, glyph, scale, scale, &x0, &y0, &x1, &y1);
    bitmap.Width = x1 - x0;
    bitmap.Height = y1 - y0;
    bitmap.OffsetX = x0;
    bitmap.OffsetY = y0;
    // A glyph without an outline, such as a space, returns with no coverage; GlyphAtlas::Get
    // recognises it by its zero width.
    if (bitmap.Width <= 0 || bitmap.Height <= 0) {
        bitmap.Width = bitmap.Height = 0;
        return bitmap;
    }
    bitmap.Coverage.resize(static_cast<std::size_t>(bitmap.Width) * static_cast<std::size_t>(bitmap.Height));
    // The stride equals the width, so rows are packed without gaps, as the atlas expects when it
    // indexes by row * Width + col.
    stbtt_MakeGlyphBitmap(&_info->Font, bitmap.Coverage.data(), bitmap.Width, bitmap.Height, bitmap.Width, scale, scale,
                          glyph);
    return bitmap;
}

} // namespace Engine
