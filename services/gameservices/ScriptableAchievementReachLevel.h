#pragma once
// The player level out of a target level. It subscribes before its completion skip, so
// level-ups report even once the platform has it completed.
#include "services/gameservices/AScriptableNativeAchievement.h"

namespace Career {
class LevelSystem;
} // namespace Career

namespace Services::GameServices {

class ScriptableAchievementReachLevel final : public AScriptableNativeAchievement {
public:
    ScriptableAchievementReachLevel(std::string name, std::string googleId, int targetLevel)
        : AScriptableNativeAchievement(std::move(name), std::move(googleId)), _targetLevel(targetLevel)
    {
    }
    void Inject(Engine::DiContainer& container) override;
    void Initialize() override;

private:
    void Report(int level);
    int _targetLevel = 5;
    Career::LevelSystem* _levels = nullptr;
};

} // namespace Services::GameServices
