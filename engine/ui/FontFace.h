#pragma once
// One TrueType face (a .ttf file) read with stb_truetype: metrics in pixels for a font size
// (the em square's size) and glyph coverage bitmaps.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct GlyphBitmap {
    int Width = 0;
    int Height = 0;
    int OffsetX = 0; // from the pen position to the bitmap's left edge, pixels
    int OffsetY = 0; // from the baseline down to the bitmap's top edge (negative is above)
    std::vector<std::uint8_t> Coverage; // rows top to bottom
};

class FontFace {
public:
    // nullptr, with the reason logged, when the file is missing or not a font.
    static std::unique_ptr<FontFace> Load(const std::string& path);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& path() const { return _path; }

    // 0 when the face has no glyph for the code point (it draws the missing-glyph box).
    int GlyphIndex(char32_t codepoint) const;
    float Scale(float fontSize) const;
    float Ascent(float fontSize) const;
    float Descent(float fontSize) const; // negative: below the baseline
    float LineHeight(float fontSize) const;
    float Advance(int glyph, float fontSize) const;
    float Kerning(int left, int right, float fontSize) const;
    GlyphBitmap Rasterize(int glyph, float pixelSize) const;

private:
    struct Info;
    FontFace(std::string path, std::vector<unsigned char> bytes);

    std::string _path;
    std::vector<unsigned char> _bytes;
    std::unique_ptr<Info> _info;
    int _ascent = 0;
    int _descent = 0;
    int _lineGap = 0;
};

} // namespace Engine
