#pragma once
// Cars tuned (the save's counter) out of a target.
#include "services/gameservices/AScriptableNativeAchievement.h"

namespace Persistent {
class IPersistentManager;
} // namespace Persistent

namespace Services::GameServices {

class ScriptableAchievementTuneCars final : public AScriptableNativeAchievement {
public:
    ScriptableAchievementTuneCars(std::string name, std::string googleId, int target)
        : AScriptableNativeAchievement(std::move(name), std::move(googleId)), _target(target)
    {
    }
    void Inject(Engine::DiContainer& container) override;
    void Initialize() override;

private:
    void Check();
    int _target = 5;
    Persistent::IPersistentManager* _persistent = nullptr;
};

} // namespace Services::GameServices
