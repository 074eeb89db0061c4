#pragma once
// A UI font: a regular face, an optional bold face (bold text falls back to the regular one)
// and the atlas their glyphs are rasterised into. Metrics are in UI units at a font size;
// glyphs are rasterised at the pixel size the canvas scale asks for.
#include "engine/ui/FontFace.h"
#include "engine/ui/GlyphAtlas.h"

#include <memory>
#include <string>

namespace Engine {

class Font {
public:
    static constexpr const char* DefaultRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* DefaultBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // nullptr (logged) when the regular face can't be read.
    static std::shared_ptr<Font> Load(const std::string& regularPath, const std::string& boldPath = {});
    static std::shared_ptr<Font> LoadDefault() { return Load(DefaultRegularPath, DefaultBoldPath); }

    const FontFace& face(bool bold) const { return bold && _bold ? *_bold : *_regular; }
    GlyphAtlas& atlas() { return _atlas; }

    float LineHeight(float fontSize) const { return _regular->LineHeight(fontSize); }
    float Ascent(float fontSize) const { return _regular->Ascent(fontSize); }
    float Descent(float fontSize) const { return _regular->Descent(fontSize); }

private:
    Font(std::unique_ptr<FontFace> regular, std::unique_ptr<FontFace> bold)
        : _regular(std::move(regular)), _bold(std::move(bold))
    {
    }

    std::unique_ptr<FontFace> _regular;
    std::unique_ptr<FontFace> _bold;
    GlyphAtlas _atlas;
};

} // namespace Engine
