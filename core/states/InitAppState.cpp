#include "core/states/InitAppState.h"

#include "core/localization/LocalizationSystem.h"
#include "core/settings/GameSettingsManager.h"
#include "engine/di/DiContainer.h"

namespace Core::States {

void InitAppState::Inject(Engine::DiContainer& container)
{
    _gameSettingsManager = container.TryResolve<GameSettingsManager>();
}

Engine::Routine InitAppState::OnEnterState(AAppState* /*previous*/)
{
    if (_gameSettingsManager && _gameSettingsManager->Settings().Language)
        Localization::LocalizationSystem::SetSelectedLanguage(*_gameSettingsManager->Settings().Language);
    co_return;
}

} // namespace Core::States
