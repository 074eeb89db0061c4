#pragma once
// Chooses the language among the table's languages, each written in itself.
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/events/Event.h"
#include "ui/hub/options/OptionView.h"

namespace Core {
class GameSettingsManager;
} // namespace Core

namespace UI {


class LanguageOption : public Engine::Component, public Engine::IInjectable {
public:
    void Inject(Engine::DiContainer& container) override;
    void SetView(OptionView* view) { _view = view; }
    void Start() override;

private:
    void Select(int index);

    Engine::Ref<OptionView> _view;
    Core::GameSettingsManager* _gameSettingsManager = nullptr;
    Engine::ScopedSubscription _changed;
};

} // namespace UI
