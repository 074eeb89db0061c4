/*
 * Watches one contract of one page and reports 100 when its special job counts as done. The state
 * is checked at start and after every special-job signal, unless the platform already has it
 * completed.
 */
#include "services/gameservices/ScriptableAchievementCompleteContractSpecialJob.h"

#include "career/contracts/ContractsManager.h"
#include "core/signals/ContractsSignals.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"

namespace Services::GameServices {

void ScriptableAchievementCompleteContractSpecialJob::Inject(Engine::DiContainer& container)
{
    AScriptableNativeAchievement::Inject(container);
    _contracts = container.Resolve<Career::ContractsManager>();
}

void ScriptableAchievementCompleteContractSpecialJob::Initialize()
{
    if (IsCompletedOnPlatform()) return;
    Check();
    _subscription = signalBus().Subscribe<Contracts::Signals::ContractSpecialJobCompletedSignal>([this] { Check(); });
}

void ScriptableAchievementCompleteContractSpecialJob::Check()
{
    const Career::ContractsPageInstance* page = _contracts->GetContractsPageInstance(_contractsPageId);
    if (!page) return;
    bool claimed = false;
    // The index must fall inside the list: with 3 contracts, 0 to 2 are read, while 3 or -1 leaves
    // claimed false. Page iteration can still complete the achievement then.
    if (page->Contracts && _contractIndex >= 0 && _contractIndex < static_cast<int>(page->Contracts->size()))
        claimed = (*page->Contracts)[static_cast<std::size_t>(_contractIndex)].RewardClaimed;
    if (page->Iteration > 0 || claimed) ReportProgress(100.0f);
}

} // namespace Services::GameServices
