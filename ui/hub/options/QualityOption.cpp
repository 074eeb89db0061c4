/*
 * Ties a three-entry option view to the stored graphics quality, casting the entry index straight
 * to the enum and back. While enabled it listens to the view and to language changes: Refresh
 * rebuilds the texts, Select stores and saves the choice. The texts in Refresh therefore have to
 * stand in the order of the enum's numeric values.
 */
#include "ui/hub/options/QualityOption.h"

#include "core/localization/LocalizationSystem.h"
#include "core/settings/GameSettingsManager.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "ui/hub/options/OptionView.h"

namespace UI {

namespace {

// Gives fixed text for the log, unlike the translated names in Refresh; a value outside the three
// reads as Medium.
const char* NameOf(Core::EQualitySettings quality)
{
    switch (quality) {
    case Core::EQualitySettings::Low: return "Low";
    case Core::EQualitySettings::Medium: return "Medium";
    case Core::EQualitySettings::High: return "High";
    }
    return "Medium";
}

} // namespace

void QualityOption::Inject(Engine::DiContainer& container) { _gameSettingsManager = container.Resolve<Core::GameSettingsManager>(); }

void QualityOption::OnEnable()
{
    if (!_view || !_gameSettingsManager) return;
    _changed = _view->OnChange().Add([this](int index) { Select(index); });
    _languageChanged = Localization::LocalizationSystem::OnLanguageChanged().Add([this] { Refresh(); });
    Refresh();
}

void QualityOption::OnDisable()
{
    _changed.Reset();
    _languageChanged.Reset();
}

void QualityOption::Refresh()
{
    using Localization::LocalizationSystem;
    _view->Setup(std::vector<std::string>{LocalizationSystem::Get("quality_low"), LocalizationSystem::Get("quality_medium"),
                                          LocalizationSystem::Get("quality_high")});
    // Setup has just selected the first entry, so the stored quality must be put back after it.
    // Neither call raises OnChange, so a language change saves nothing.
    _view->SetSelectionIndex(static_cast<int>(_gameSettingsManager->Settings().QualitySettings));
}

void QualityOption::Select(int index)
{
    const auto quality = static_cast<Core::EQualitySettings>(index);
    _gameSettingsManager->Settings().QualitySettings = quality;
    _gameSettingsManager->Save();
    Engine::Log::Info(std::string("New quality settings: ") + NameOf(quality));
}

} // namespace UI
