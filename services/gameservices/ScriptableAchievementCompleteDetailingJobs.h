#pragma once
// Jobs completed (for gold, a rewarded video or premium) out of a target.
#include "services/gameservices/AScriptableNativeAchievement.h"

namespace Persistent {
class IPersistentManager;
} // namespace Persistent

namespace Services::GameServices {

class ScriptableAchievementCompleteDetailingJobs final : public AScriptableNativeAchievement {
public:
    ScriptableAchievementCompleteDetailingJobs(std::string name, std::string googleId, int target)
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
