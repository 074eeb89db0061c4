/*
 * Binds an option view to the quality setting for as long as the component is enabled.
 */
#pragma once
// Chooses the graphics quality; its three names follow the language.
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/events/Event.h"
#include "ui/hub/options/OptionView.h"

namespace Core {
class GameSettingsManager;
} // namespace Core

namespace UI {


class QualityOption : public Engine::Component, public Engine::IInjectable {
public:
    void Inject(Engine::DiContainer& container) override;
    // Needed before the component is enabled, as OnEnable leaves without subscribing when there is
    // no view.
    void SetView(OptionView* view) { _view = view; }
    void OnEnable() override;
    void OnDisable() override;

private:
    // Uses the view and the settings manager unchecked; OnEnable tests both before it calls or
    // subscribes this.
    void Refresh();
    void Select(int index);

    Engine::Ref<OptionView> _view;
    Core::GameSettingsManager* _gameSettingsManager = nullptr;
    Engine::ScopedSubscription _changed;
    Engine::ScopedSubscription _languageChanged;
};

} // namespace UI
