#pragma once
// Starts the game over as a new player: a fresh save replaces the player's on disk at once and
// the game restarts from its boot. The settings stay as they are.
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"

namespace Persistent {
class IInitialSaveDataProvider;
class IPersistentManager;
} // namespace Persistent

namespace UI {

class ResetProgressButton : public Engine::Component, public Engine::IInjectable {
public:
    void Inject(Engine::DiContainer& container) override;
    void SetButton(Engine::Button* button);
    void ResetProgress();

private:
    Persistent::IPersistentManager* _persistentManager = nullptr;
    Persistent::IInitialSaveDataProvider* _initialSaveDataProvider = nullptr;
    Engine::ScopedSubscription _click;
};

} // namespace UI
