#pragma once
// Unlocked by a click on the crown button; every click reports 100, also once unlocked.
#include "services/gameservices/AScriptableNativeAchievement.h"

namespace Services::GameServices {

class ScriptableAchievementClickOnCrown final : public AScriptableNativeAchievement {
public:
    ScriptableAchievementClickOnCrown(std::string name, std::string googleId)
        : AScriptableNativeAchievement(std::move(name), std::move(googleId))
    {
    }
    void Initialize() override;

private:
};

} // namespace Services::GameServices
