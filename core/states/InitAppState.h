#pragma once
#include "core/states/AAppState.h"
#include "engine/di/Injectable.h"

namespace Career {
class ParkingSystem;
} // namespace Career
namespace Core {
class GameSettingsManager;
} // namespace Core
namespace Persistent {
class IInitialSaveDataProvider;
class IPersistentManager;
} // namespace Persistent
namespace UI {
class LoadingScreen;
} // namespace UI

namespace Core::States {

// The first state, run behind the loading overlay, which it ends once start-up is done. So far
// it selects the player's language and validates the game save (or makes the initial one); the rest of the start-up joins it as its systems are built.
class InitAppState : public AAppState, public Engine::IInjectable {
public:
    void Inject(Engine::DiContainer& container) override;
    Engine::Routine OnEnterState(AAppState* previous) override;

    void ValidateSaveData();

private:
    GameSettingsManager* _gameSettingsManager = nullptr;
    Persistent::IPersistentManager* _persistentManager = nullptr;
    Persistent::IInitialSaveDataProvider* _initialSaveDataProvider = nullptr;
    UI::LoadingScreen* _loadingScreen = nullptr;
    Career::ParkingSystem* _parkingSystem = nullptr;
};

} // namespace Core::States
