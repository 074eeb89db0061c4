#pragma once
// An on/off switch bound to one flag of the player's settings: a press flips and saves it, and
// every saved change of the settings moves the switch to what is stored.
#include "core/settings/GameSettings.h"
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/events/Event.h"
#include "ui/hub/options/ToggleOption.h"

namespace Core {
class GameSettingsManager;
} // namespace Core

namespace UI {


class SettingToggleOption : public Engine::Component, public Engine::IInjectable {
public:
    void Inject(Engine::DiContainer& container) override;
    void SetToggle(ToggleOption* toggle) { _toggle = toggle; }

    void Start() override;
    void OnDestroy() override;

protected:
    virtual bool& Setting(Core::GameSettings& settings) const = 0;

private:
    void Flip();
    void Show();

    Engine::Ref<ToggleOption> _toggle;
    Core::GameSettingsManager* _gameSettingsManager = nullptr;
    Engine::ScopedSubscription _clicked;
    Engine::ScopedSubscription _changed;
};

class MusicToggleOption : public SettingToggleOption {
protected:
    bool& Setting(Core::GameSettings& settings) const override { return settings.Music; }
};

class SfxToggleOption : public SettingToggleOption {
protected:
    bool& Setting(Core::GameSettings& settings) const override { return settings.Sfx; }
};

class VibrationsToggleOption : public SettingToggleOption {
protected:
    bool& Setting(Core::GameSettings& settings) const override { return settings.Vibrations; }
};

} // namespace UI
