#pragma once
// Every player-visible text, by key, from the one CSV table "Localization" (a header row of
// language names, then one row per key). The table is read once, the first time it is needed.
#include "engine/events/Event.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Localization {

class LocalizationSystem {
public:
    // Keys compare ordinally; lookups by string_view make no copy of the key.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    struct LanguageData {
        std::string Language;
        std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>> KeyValues;
    };

    static constexpr std::string_view LocalizationFile = "Localization";
    static constexpr std::string_view DefaultLanguageName = "English";

    // Lookups. A key without text in that language answers "[key:language]"; there is no
    // fallback to another language.
    static std::string Get(std::string_view key, std::string_view language);
    static std::string Get(std::string_view key);

    // Selection. An unknown name selects English (and logs it); every selection raises
    // OnLanguageChanged.
    static const std::string& SelectedLanguage();
    static void SetSelectedLanguage(std::string_view language);
    static bool LanguageExists(std::string_view language);
    static bool IsRightToLeft();
    // Selects the device's system language by its name; one the table lacks ends as English.
    static void AutodetectLanguage();
    // Raised after every selection; label components follow it while enabled.
    static Engine::EventSink<> OnLanguageChanged();

    // Table contents; each reads the table first when needed.
    static const std::vector<std::string>& Keys();
    static const std::vector<std::string>& LanguagesNames();

    // Forgets the table and the selection, as at the start of a run (tests). Subscribers stay.
    static void Reset();

private:
    static Engine::Event<>& LanguageChangedEvent();
    static void Load();
    static void AddRow(const std::vector<std::string>& row);
};

} // namespace Localization
