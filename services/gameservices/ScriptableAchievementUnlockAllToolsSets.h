#pragma once
// Tool sets in the saved tools state out of every tool set there is.
#include "services/gameservices/AScriptableNativeAchievement.h"

namespace Persistent {
class IPersistentManager;
} // namespace Persistent

namespace Services::GameServices {

class ScriptableAchievementUnlockAllToolsSets final : public AScriptableNativeAchievement {
public:
    ScriptableAchievementUnlockAllToolsSets(std::string name, std::string googleId)
        : AScriptableNativeAchievement(std::move(name), std::move(googleId))
    {
    }
    void Inject(Engine::DiContainer& container) override;
    void Initialize() override;

private:
    void Check();
    Persistent::IPersistentManager* _persistent = nullptr;
};

} // namespace Services::GameServices
