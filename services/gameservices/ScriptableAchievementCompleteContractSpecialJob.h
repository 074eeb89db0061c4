#pragma once
// Completing the special job of one contract of a page: its reward claimed, or the page started over.
#include "services/gameservices/AScriptableNativeAchievement.h"

namespace Career {
class ContractsManager;
} // namespace Career

namespace Services::GameServices {

class ScriptableAchievementCompleteContractSpecialJob final : public AScriptableNativeAchievement {
public:
    ScriptableAchievementCompleteContractSpecialJob(std::string name, std::string googleId, std::string contractsPageId,
                                                    int contractIndex)
        : AScriptableNativeAchievement(std::move(name), std::move(googleId)),
          _contractsPageId(std::move(contractsPageId)), _contractIndex(contractIndex)
    {
    }
    void Inject(Engine::DiContainer& container) override;
    void Initialize() override;

private:
    void Check();
    std::string _contractsPageId;
    int _contractIndex = 0;
    Career::ContractsManager* _contracts = nullptr;
};

} // namespace Services::GameServices
