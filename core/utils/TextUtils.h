#pragma once
// Measuring plain (non-rich) text with a label's font.
#include <string>

namespace Engine {
class Font;
class Label;
} // namespace Engine

namespace Utils {

class TextUtils {
public:
    // The sum of each character's advance at `size`, in whole units; a character the font
    // lacks adds nothing. No font measures 0.
    static int GetTextWidth(const Engine::Font* font, const std::string& text, int size);

    // The largest size below maxFontSize (maxFontSize - 1 down to 0) at which the text fits in
    // maxWidth, with its width; false with 0 and 0 when none fits.
    static bool CalculateFontSizeToFitInMaxWidth(const Engine::Label& label, const std::string& text, int maxFontSize,
                                                 int maxWidth, int& fontSize, int& width);
};

} // namespace Utils
