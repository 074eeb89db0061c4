#pragma once
// The player's options, kept unscrambled in "settings.cfg".
#include "engine/serialize/JsonFields.h"

#include <optional>
#include <string>

namespace Core {

enum class EQualitySettings {
    Low = 0,
    Medium = 1,
    High = 2,
};

struct GameSettings {
    EQualitySettings QualitySettings = EQualitySettings::Medium;
    bool Vibrations = true;
    bool Music = true;
    bool Sfx = true;
    // Name of a language of the localization table; none until first-run detection sets it.
    std::optional<std::string> Language;

    // A hand-edited or corrupt file may name a quality level that does not exist: it reads as
    // Medium (logged), since applying it would fail on every change of an option.
    void OnAfterRead();
};
DETAILER_SERIALIZE(GameSettings, QualitySettings, Vibrations, Music, Sfx, Language)

} // namespace Core
