#pragma once
// Puts localized or formatted text into a rich-text label, shaping it on the way while the
// selected language is written right to left.
#include "core/localization/ILocalizedTextTarget.h"
#include "core/localization/LocalizationSystem.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <string>
#include <string_view>

namespace Localization {

class LabelLocalizationUtils {
public:
    static void SetLocalizedText(ILocalizedTextTarget& label, const std::string& text);
    static void SetLocalizedTextUsingKey(ILocalizedTextTarget& label, std::string_view key);

    // The key's text is a pattern with {0}, {1}, ... placeholders. A pattern that does not fit
    // the values is logged and shown unformatted.
    template <typename... Values>
    static void FormatLocalizedText(ILocalizedTextTarget& label, std::string_view formatKey, Values&&... values)
    {
        const std::string pattern = LocalizationSystem::Get(formatKey);
        std::string text;
        try {
            text = Engine::Format(pattern, values...);
        } catch (const std::exception& error) {
            Engine::Log::Error("Couldn't format text of key " + std::string(formatKey) + ": " + error.what());
            text = pattern;
        }
        SetLocalizedText(label, text);
    }
};

} // namespace Localization
