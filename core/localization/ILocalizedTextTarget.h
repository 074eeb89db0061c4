#pragma once
// What the localization components write to: a text label. The UI label binds to it; tests use
// a recording one.
#include <string>

namespace Localization {

class ILocalizedTextTarget {
public:
    virtual ~ILocalizedTextTarget() = default;

    virtual void SetText(const std::string& text) = 0;
    // The label's own right-to-left layout flag (shaped text is drawn left to right).
    virtual void SetRightToLeft(bool rightToLeft) = 0;
    // Point sampling for the label font's atlas texture, so glyphs are not smoothed.
    virtual void SetFontAtlasPointFilter() = 0;
};

} // namespace Localization
