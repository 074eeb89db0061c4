#pragma once
// The platform's game services in the main scene: the local platform (scripted sign-in) with
// its full-screen window, the leaderboards and their reporter, the achievements service with
// the game's achievement assets, and the start-up component that signs in and starts them.
#include "engine/di/IInstaller.h"
#include "platform/gameservices/LocalGameServices.h"

namespace Core::Installers {

class GameServicesInstaller : public Engine::IInstaller {
public:
    explicit GameServicesInstaller(Platform::GameServices::LocalGameServicesScript script = {}) : _script(script) {}
    void InstallBindings(Engine::DiContainer& container) override;

private:
    Platform::GameServices::LocalGameServicesScript _script;
};

} // namespace Core::Installers
