/*
 * Reports the achievement when its contracts page is done, checking once at start and again on
 * each page-complete signal. An achievement the platform already has completed does neither.
 */
#include "services/gameservices/ScriptableAchievementCompleteAchievementsTree.h"

#include "career/contracts/ContractsManager.h"
#include "core/signals/ContractsSignals.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"

namespace Services::GameServices {

void ScriptableAchievementCompleteAchievementsTree::Inject(Engine::DiContainer& container)
{
    AScriptableNativeAchievement::Inject(container);
    _contracts = container.Resolve<Career::ContractsManager>();
}

void ScriptableAchievementCompleteAchievementsTree::Initialize()
{
    if (IsCompletedOnPlatform()) return;
    Check();
    _subscription = signalBus().Subscribe<Contracts::Signals::ContractsPageCompleteSignal>([this] { Check(); });
}

void ScriptableAchievementCompleteAchievementsTree::Check()
{
    const Career::ContractsPageInstance* page = _contracts->GetContractsPageInstance(_contractsPageId);
    // A page that was started over may be open again, so Iteration 1 on an unfinished page still
    // reports 100. Otherwise nothing is sent, not even 0.
    if (_contracts->IsPageCompleted(_contractsPageId) || (page && page->Iteration > 0)) ReportProgress(100.0f);
}

} // namespace Services::GameServices
