/*
 * Keeps a switch and one settings flag in step, the flag being picked by the subclass through
 * Setting. A press does not move the switch directly: Flip changes the flag and saves, and the
 * switch moves when the manager's OnChanged calls Show.
 */
#include "ui/hub/options/SettingToggleOption.h"

#include "core/settings/GameSettingsManager.h"
#include "engine/di/DiContainer.h"
#include "ui/hub/options/ToggleOption.h"

namespace UI {

void SettingToggleOption::Inject(Engine::DiContainer& container)
{
    _gameSettingsManager = container.Resolve<Core::GameSettingsManager>();
}

void SettingToggleOption::Start()
{
    if (!_gameSettingsManager || !_toggle) return;
    Show();
    _clicked = _toggle->OnClicked().Add([this] { Flip(); });
    _changed = _gameSettingsManager->OnChanged().Add([this] { Show(); });
}

void SettingToggleOption::OnDestroy()
{
    _clicked.Reset();
    _changed.Reset();
}

void SettingToggleOption::Flip()
{
    // A reference into the manager's settings; negating a copy would leave Save with nothing new.
    bool& setting = Setting(_gameSettingsManager->Settings());
    setting = !setting;
    _gameSettingsManager->Save();
}

void SettingToggleOption::Show()
{
    if (_toggle) _toggle->SetState(Setting(_gameSettingsManager->Settings()));
}

} // namespace UI
