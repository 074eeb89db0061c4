#pragma once
// Binds the platform achievements service on a scene object of its own and the game's
// achievement assets, each queued for injection so it gets its services and the signal bus.
#include "engine/di/IInstaller.h"
#include "services/gameservices/NativeAchievementsCollection.h"

#include <memory>

namespace Services::GameServices {

class MobileAchievementsInstaller : public Engine::IInstaller {
public:
    explicit MobileAchievementsInstaller(NativeAchievementsCollection achievements);
    void InstallBindings(Engine::DiContainer& container) override;

private:
    std::shared_ptr<NativeAchievementsCollection> _achievements;
};

} // namespace Services::GameServices
