#pragma once
// Completing a garage's contracts page (its tree of contracts), or having started the page over.
#include "services/gameservices/AScriptableNativeAchievement.h"

namespace Career {
class ContractsManager;
} // namespace Career

namespace Services::GameServices {

class ScriptableAchievementCompleteAchievementsTree final : public AScriptableNativeAchievement {
public:
    ScriptableAchievementCompleteAchievementsTree(std::string name, std::string googleId, std::string contractsPageId)
        : AScriptableNativeAchievement(std::move(name), std::move(googleId)), _contractsPageId(std::move(contractsPageId))
    {
    }
    void Inject(Engine::DiContainer& container) override;
    void Initialize() override;

private:
    void Check();
    std::string _contractsPageId;
    Career::ContractsManager* _contracts = nullptr;
};

} // namespace Services::GameServices
