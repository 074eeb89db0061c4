#pragma once
#include "core/states/AAppState.h"
#include "engine/di/Injectable.h"

namespace Core {
class GameSettingsManager;
} // namespace Core

namespace Core::States {

// The first state. So far it selects the player's language; the rest of the start-up joins it.
class InitAppState : public AAppState, public Engine::IInjectable {
public:
    void Inject(Engine::DiContainer& container) override;
    Engine::Routine OnEnterState(AAppState* previous) override;

private:
    GameSettingsManager* _gameSettingsManager = nullptr;
};

} // namespace Core::States
