/*
 * Fills the option view with the languages and carries each choice into the localization system
 * and the saved settings. The view's index is used directly as a position in LanguagesNames, so
 * the names must be handed over in that same order.
 */
#include "ui/hub/options/LanguageOption.h"

#include "core/localization/LocalizationSystem.h"
#include "core/settings/GameSettingsManager.h"
#include "engine/di/DiContainer.h"
#include "ui/hub/options/OptionView.h"

#include <algorithm>

namespace UI {

using Localization::LocalizationSystem;

void LanguageOption::Inject(Engine::DiContainer& container) { _gameSettingsManager = container.Resolve<Core::GameSettingsManager>(); }

void LanguageOption::Start()
{
    if (!_view) return;
    std::vector<std::pair<std::string, std::string>> names;
    const auto& languages = LocalizationSystem::LanguagesNames();
    for (const std::string& language : languages) names.emplace_back(language, LocalizationSystem::Get("language_name", language));
    _view->Setup(names);
    const auto selected = std::find(languages.begin(), languages.end(), LocalizationSystem::SelectedLanguage());
    // If the selected language is not in the list, the view stays on the first entry, which Setup
    // chose.
    if (selected != languages.end()) _view->SetSelectionIndex(static_cast<int>(selected - languages.begin()));
    _changed = _view->OnChange().Add([this](int index) { Select(index); });
}

void LanguageOption::Select(int index)
{
    const auto& languages = LocalizationSystem::LanguagesNames();
    if (index < 0 || index >= static_cast<int>(languages.size())) return;
    LocalizationSystem::SetSelectedLanguage(languages[static_cast<size_t>(index)]);
    // Without a settings manager the language still changes, but nothing is saved.
    if (!_gameSettingsManager) return;
    // Read back from the localization system, so the settings hold what it reports as selected.
    _gameSettingsManager->Settings().Language = LocalizationSystem::SelectedLanguage();
    _gameSettingsManager->Save();
}

} // namespace UI
