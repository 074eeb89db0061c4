/*
 * Answers text lookups from one table held in a single shared state, which the first query fills
 * through Load. Load builds one key-to-text map per language column and AddRow spreads each row
 * over those maps. Selecting a language checks the name against the table, updates the
 * right-to-left flag and then raises the event, so handlers already read the new selection.
 * Nothing here takes a lock.
 */
#include "core/localization/LocalizationSystem.h"

#include "core/localization/CsvReader.h"
#include "engine/assets/TextResources.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/io/Device.h"

#include <algorithm>
#include <sstream>

namespace Localization {

namespace {

struct LocalizationState {
    std::vector<LocalizationSystem::LanguageData> languages;
    // Unset until a load succeeds, unlike an empty list; while unset, each query tries to load
    // again.
    std::optional<std::vector<std::string>> keys;
    std::optional<std::vector<std::string>> languagesNames;
    std::string selectedLanguage{LocalizationSystem::DefaultLanguageName};
    bool isRightToLeft = false;
};

LocalizationState& State()
{
    static LocalizationState state;
    return state;
}

// Returned by reference when loading fails, so it has to outlive the call.
const std::vector<std::string> NoNames;

} // namespace

std::string LocalizationSystem::Get(std::string_view key, std::string_view language)
{
    auto& state = State();
    if (state.languages.empty())
        Load();
    for (const auto& data : state.languages) {
        // Names are compared exactly, case included. The loop goes on after a miss, so a second
        // column of the same name is searched too.
        if (data.Language != language)
            continue;
        if (auto found = data.KeyValues.find(key); found != data.KeyValues.end())
            return found->second;
    }
    // The visible placeholder shows which text is absent: key "ok" in "French" gives
    // "[ok:French]".
    return Engine::Format("[{0}:{1}]", key, language);
}

std::string LocalizationSystem::Get(std::string_view key)
{
    return Get(key, SelectedLanguage());
}

const std::string& LocalizationSystem::SelectedLanguage()
{
    return State().selectedLanguage;
}

void LocalizationSystem::SetSelectedLanguage(std::string_view language)
{
    auto& state = State();
    if (LanguageExists(language)) {
        state.selectedLanguage = std::string(language);
    } else {
        Engine::Log::Info("Couldn't find language: " + std::string(language) + ", setting default one: " +
                          std::string(DefaultLanguageName));
        // The default is set without checking that the table has it, so selection also completes
        // when the table could not be loaded.
        state.selectedLanguage = std::string(DefaultLanguageName);
    }
    // Only these two names turn on shaping; another right-to-left language needs its name added
    // here. The flag must be set before the event, because label updates read it.
    state.isRightToLeft = state.selectedLanguage == "Arabic" || state.selectedLanguage == "Arabic_1";
    LanguageChangedEvent().Invoke();
}

bool LocalizationSystem::LanguageExists(std::string_view language)
{
    const auto& names = LanguagesNames();
    return std::find(names.begin(), names.end(), language) != names.end();
}

bool LocalizationSystem::IsRightToLeft()
{
    return State().isRightToLeft;
}

void LocalizationSystem::AutodetectLanguage()
{
    SetSelectedLanguage(Engine::Device::systemLanguage());
}

const std::vector<std::string>& LocalizationSystem::Keys()
{
    auto& state = State();
    if (!state.keys)
        Load();
    return state.keys ? *state.keys : NoNames;
}

const std::vector<std::string>& LocalizationSystem::LanguagesNames()
{
    auto& state = State();
    if (!state.languagesNames)
        Load();
    return state.languagesNames ? *state.languagesNames : NoNames;
}

Engine::Event<>& LocalizationSystem::LanguageChangedEvent()
{
    static Engine::Event<> onLanguageChanged;
    return onLanguageChanged;
}

Engine::EventSink<> LocalizationSystem::OnLanguageChanged()
{
    return LanguageChangedEvent();
}

void LocalizationSystem::Reset()
{
    // The event lives in its own static, which is why subscribers survive. References obtained
    // from Keys or LanguagesNames dangle after this, and no event is raised.
    State() = LocalizationState{};
}

void LocalizationSystem::Load()
{
    auto& state = State();
    const auto text = Engine::TextResources::Load(LocalizationFile);
    if (!text) {
        Engine::Log::Error("Couldn't find localization file. Expected path: Resources/Localization.csv");
        return;
    }

    state.languages.clear();
    std::istringstream stream(*text);
    const auto rows = CsvReader(stream).Read();
    // The header needs the key column and at least one language; its first cell is never read.
    if (rows.empty() || rows.front().size() < 2) {
        Engine::Log::Error("Not enough data");
        return;
    }

    std::vector<std::string> names;
    // Column i of the table becomes languages[i - 1]. All languages must exist before the first
    // AddRow call, which indexes them by that rule.
    for (size_t i = 1; i < rows.front().size(); ++i) {
        state.languages.push_back(LanguageData{rows.front()[i], {}});
        names.push_back(rows.front()[i]);
    }
    state.languagesNames = std::move(names);

    std::vector<std::string> keys;
    keys.reserve(rows.size() - 1);
    for (size_t r = 1; r < rows.size(); ++r) {
        keys.push_back(rows[r].front());
        AddRow(rows[r]);
    }
    state.keys = std::move(keys);
    Engine::Log::Info(Engine::Format("Localization load completed. Loaded {0} keys.", state.keys->size()));
}

void LocalizationSystem::AddRow(const std::vector<std::string>& row)
{
    auto& languages = State().languages;
    const std::string& key = row.front();
    if (row.size() > languages.size() + 1) {
        Engine::Log::Error(Engine::Format("Row of key \"{0}\" has {1} texts but the table has {2} languages; "
                                          "the extra texts are ignored",
                                          key, row.size() - 1, languages.size()));
    }
    // With two languages, a row of a key and three texts has size 4, so the limit is min(4, 3) = 3
    // and columns 1 and 2 are stored. A shorter row leaves its last languages without an entry.
    const size_t texts = std::min(row.size(), languages.size() + 1);
    for (size_t i = 1; i < texts; ++i) {
        auto& keyValues = languages[i - 1].KeyValues;
        // emplace keeps the first text of a repeated key and the later one is dropped, though Keys
        // still lists the key twice.
        if (!keyValues.emplace(key, row[i]).second)
            Engine::Log::Error("Key already exists: " + key);
    }
}

} // namespace Localization
