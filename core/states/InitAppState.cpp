#include "core/states/InitAppState.h"

#include "career/parking/ParkingSystem.h"
#include "core/localization/LocalizationSystem.h"
#include "core/save/GameState.h"
#include "core/save/IInitialSaveDataProvider.h"
#include "core/save/IPersistentManager.h"
#include "core/save/SaveDataValidationUtil.h"
#include "core/settings/GameSettingsManager.h"
#include "core/ui/loading/LoadingScreen.h"
#include "engine/di/DiContainer.h"

namespace Core::States {

void InitAppState::Inject(Engine::DiContainer& container)
{
    _gameSettingsManager = container.TryResolve<GameSettingsManager>();
    _persistentManager = container.TryResolve<Persistent::IPersistentManager>();
    _initialSaveDataProvider = container.TryResolve<Persistent::IInitialSaveDataProvider>();
    _loadingScreen = container.TryResolve<UI::LoadingScreen>();
    _parkingSystem = container.TryResolve<Career::ParkingSystem>();
}

void InitAppState::ValidateSaveData()
{
    if (!_persistentManager || !_initialSaveDataProvider)
        return;
    if (auto save = _persistentManager->GetInstance<Persistent::GameState>()) {
        Persistent::SaveDataValidationUtil::Validate(*save);
        return;
    }
    auto fresh = _initialSaveDataProvider->Get();
    Persistent::SaveDataValidationUtil::Validate(*fresh);
    _persistentManager->UpdateInstance<Persistent::GameState>(fresh);
    _persistentManager->SetDirty<Persistent::GameState>();
}

Engine::Routine InitAppState::OnEnterState(AAppState* /*previous*/)
{
    if (_loadingScreen)
        _loadingScreen->TaskStarted();
    if (_gameSettingsManager && _gameSettingsManager->Settings().Language)
        Localization::LocalizationSystem::SetSelectedLanguage(*_gameSettingsManager->Settings().Language);
    ValidateSaveData();
    if (_parkingSystem && _persistentManager && _persistentManager->GetInstance<Persistent::GameState>())
        _parkingSystem->Initialize();
    // The overlay fades out once start-up has ended.
    if (_loadingScreen)
        _loadingScreen->TaskCompleted();
    co_return;
}

} // namespace Core::States
