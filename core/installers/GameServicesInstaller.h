#pragma once
// The platform's game services in the main scene: the local platform (scripted sign-in) with
// its full-screen window, the leaderboards and their reporter, the achievements service with
// the game's achievement assets, and the start-up component that signs in and starts them.
#include "engine/di/IInstaller.h"
#include "platform/gameservices/LocalGameServices.h"
#include "services/gameservices/DevGameServicesWindow.h"

#include <optional>

namespace Core::Installers {

class GameServicesInstaller : public Engine::IInstaller {
public:
    explicit GameServicesInstaller(Platform::GameServices::LocalGameServicesScript script = {},
                                   std::optional<Services::GameServices::EGameServicesScreen> openScreen = {})
        : _script(script), _openScreen(openScreen)
    {
    }
    void InstallBindings(Engine::DiContainer& container) override;

private:
    Platform::GameServices::LocalGameServicesScript _script;
    std::optional<Services::GameServices::EGameServicesScreen> _openScreen; // a developer's look
};

} // namespace Core::Installers
