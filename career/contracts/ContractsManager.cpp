/*
 * Ties the selected garage, its saved contracts page and the special job together. Queries go from
 * the owned garage to its page id and on to the pages provider, which pairs definitions with saved
 * progress. Accepting a special job stores the job, page id and contract index in the saved state,
 * and the completion handler pays from those stored values, not from the current selection.
 * Signals are fired after the change they announce, so listeners read the new state.
 */
#include "career/contracts/ContractsManager.h"

#include "career/contracts/ContractsPagesProvider.h"
#include "career/contracts/ContractsProgressReporter.h"
#include "career/contracts/ContractsSpecialJobsProvider.h"
#include "career/contracts/ContractsSystemState.h"
#include "career/garages/GaragesCollection.h"
#include "career/garages/OwnedGaragesManager.h"
#include "career/jobs/GameJob.h"
#include "career/rewards/RewardSystem.h"
#include "core/facade/QZVEngine.h"
#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "core/signals/ContractsSignals.h"
#include "core/signals/GameSignals.h"
#include "core/states/DetailingStateRequest.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"

#include <algorithm>

namespace Career {

void ContractsManager::Inject(Engine::DiContainer& container)
{
    _persistent = container.Resolve<Persistent::IPersistentManager>();
    _garages = container.Resolve<GaragesCollection>();
    _ownedGarages = container.Resolve<OwnedGaragesManager>();
    // The reward system and the game facade are looked up with TryResolve and may be null, so
    // their uses are guarded by a check. The other services are used unchecked.
    _rewardSystem = container.TryResolve<RewardSystem>();
    _signalBus = container.Resolve<Engine::SignalBus>();
    _reporter = container.Resolve<ContractsProgressReporter>();
    _pages = container.Resolve<ContractsPagesProvider>();
    _qzvEngine = container.TryResolve<Core::QZVEngine>();
    _specialJobs = container.Resolve<ContractsSpecialJobsProvider>();
}

void ContractsManager::OnEnable()
{
    // The handler captures this, so the subscription must not outlive the enabled component;
    // OnDisable drops it. Inject has to run first, because the bus is used unchecked.
    _jobCompleted = _signalBus->Subscribe<Core::Signals::GameJobCompletedSignal>(
        [this](const Core::Signals::GameJobCompletedSignal& signal) { OnGameJobCompleted(signal); });
}

void ContractsManager::OnDisable() { _jobCompleted.Reset(); }

ContractsSystemState* ContractsManager::State()
{
    // Null without a game state, so callers test the result before touching the saved special job.
    auto game = _persistent->GetInstance<Persistent::GameState>();
    return game ? game->Contracts.get() : nullptr;
}

void ContractsManager::SetDirty() { _persistent->SetDirty<Persistent::GameState>(); }

// -- the current page ------------------------------------------------------------------------

std::string ContractsManager::GetSelectedGarageContractPageId()
{
    const OwnedGarageInfo* selected = _ownedGarages->TryGetSelectedGarage();
    const GarageInfo* garage = selected ? _garages->Get(selected->GarageId) : nullptr;
    if (!garage) {
        Engine::Log::Error("Couldn't get selected garage info");
        return {};
    }
    // May be empty when the garage names no page, and no error is logged for that. Callers treat
    // an empty id as no page and skip the provider.
    return garage->ContractsPageDefinition;
}

ContractPageStatusPayload ContractsManager::RequestCurrentContractsPageStatus()
{
    const std::string pageId = GetSelectedGarageContractPageId();
    return pageId.empty() ? ContractPageStatusPayload{} : RequestCurrentContractsPageStatus(pageId);
}

ContractPageStatusPayload ContractsManager::RequestCurrentContractsPageStatus(const std::string& pageId)
{
    return _pages->RequestPageStatus(pageId);
}

std::vector<ContractStatusPayload> ContractsManager::RequestCurrentPageContractsStatuses()
{
    const std::string pageId = GetSelectedGarageContractPageId();
    return pageId.empty() ? std::vector<ContractStatusPayload>{} : _pages->RequestPageContracts(pageId);
}

ContractStatusPayload ContractsManager::RequestCurrentContractStatus()
{
    const std::string pageId = GetSelectedGarageContractPageId();
    const ContractsPageInstance* page = pageId.empty() ? nullptr : _pages->GetPageInstance(pageId);
    // The page is tested first because the current index is read from it, while the contracts come
    // from the provider as a separate list.
    if (!page) return {};
    const std::vector<ContractStatusPayload> pairs = _pages->RequestPageContracts(pageId);
    // The index comes from the save and need not fit the list: index 3 with three contracts gives
    // an invalid payload instead of reading past the end.
    const int index = page->CurrentContractIndex;
    return index >= 0 && index < static_cast<int>(pairs.size()) ? pairs[static_cast<std::size_t>(index)]
                                                                : ContractStatusPayload{};
}

// -- any page --------------------------------------------------------------------------------

bool ContractsManager::IsPageUnlocked(const std::string& pageId)
{
    // A page id that no garage names counts as locked.
    const GarageInfo* garage = _garages->GetByContractsPageId(pageId);
    return garage && _ownedGarages->IsGarageOwned(garage->Id);
}

bool ContractsManager::IsPageCompleted(const std::string& pageId)
{
    // A locked page is never looked up in the provider, so it cannot count as completed whatever
    // its save holds.
    return IsPageUnlocked(pageId) && _pages->RequestPageStatus(pageId).IsPageCompleted();
}

std::shared_ptr<const ContractsPageDefinition> ContractsManager::GetContractsPageDefinition(const std::string& pageId)
{
    return _pages->GetPageDefinition(pageId);
}

const ContractsPageInstance* ContractsManager::GetContractsPageInstance(const std::string& pageId)
{
    return _pages->GetPageInstance(pageId);
}

void ContractsManager::ReportProgress(EContractStatistic statistic, int amount)
{
    _reporter->ReportProgress(statistic, amount);
}

std::shared_ptr<Reward> ContractsManager::GetReward(const std::string& pageId, int contractIndex)
{
    const auto page = _pages->GetPageDefinition(pageId);
    if (!page || contractIndex < 0 || contractIndex >= static_cast<int>(page->Contracts.size()) || !_rewardSystem) {
        Engine::Log::Error("Couldn't get reward of contract " + std::to_string(contractIndex) + " of page " + pageId);
        return nullptr;
    }
    // Added as unsigned so that an iteration near the int limit wraps instead of overflowing.
    // Contract 2 at iteration 1 gives 2 + 1 + 590124 = 590127. The iteration is part of the seed,
    // so a reward must be prepared before its page moves on.
    const unsigned seed = static_cast<unsigned>(contractIndex) + static_cast<unsigned>(_pages->GetPageIteration(pageId)) +
                          static_cast<unsigned>(RewardSeed);
    return _rewardSystem->PrepareReward(page->Contracts[static_cast<std::size_t>(contractIndex)].Reward,
                                        static_cast<int>(seed));
}

std::shared_ptr<GameJob> ContractsManager::GetSpecialJobForContract(const std::string& pageId, int contractIndex)
{
    return _specialJobs->Get(pageId, contractIndex);
}

// -- special jobs ----------------------------------------------------------------------------

bool ContractsManager::TryGetActiveSpecialJob(std::shared_ptr<GameJob>& job)
{
    const ContractsSystemState* state = State();
    // The caller's pointer is overwritten in every case, and ends up null whenever the result is
    // false.
    job = state ? state->SelectedSpecialJob : nullptr;
    if (job && job->IsActive && !job->Completed) return true;
    job = nullptr;
    return false;
}

ContractsPageInstance* ContractsManager::CurrentPageWith(int contractIndex)
{
    const std::string pageId = GetSelectedGarageContractPageId();
    ContractsPageInstance* page = pageId.empty() ? nullptr : _pages->GetPageInstance(pageId);
    if (!page || !page->Contracts) return nullptr;
    const auto definition = _pages->GetPageDefinition(pageId);
    // The smaller of the two sizes is the limit, since callers index the saved contracts and use
    // the definition for the same index. With four defined but three saved, index 3 is refused.
    // Callers may therefore dereference Contracts on a page returned from here.
    const int count = definition ? static_cast<int>(std::min(definition->Contracts.size(), page->Contracts->size())) : 0;
    return contractIndex >= 0 && contractIndex < count ? page : nullptr;
}

void ContractsManager::SelectContractInCurrentPage(int contractIndex, bool userRequested)
{
    ContractsPageInstance* page = CurrentPageWith(contractIndex);
    if (!page) return;
    if ((*page->Contracts)[static_cast<std::size_t>(contractIndex)].RewardClaimed) return;
    // Kept for the signal, which reports both indices. Selecting the contract that is already
    // current still marks the save dirty and fires, with both indices equal.
    const int old = page->CurrentContractIndex;
    page->CurrentContractIndex = contractIndex;
    SetDirty();
    // The first argument is the inverse of userRequested, so a choice made by the player passes
    // false.
    _signalBus->Fire(Contracts::Signals::ContractChangedSignal(!userRequested, page->ContractPageId, page->Iteration, old,
                                                               contractIndex));
}

void ContractsManager::AcceptSpecialJobInCurrentPage(int contractIndex)
{
    ContractsPageInstance* page = CurrentPageWith(contractIndex);
    ContractsSystemState* state = State();
    if (!page || !state) return;
    if ((*page->Contracts)[static_cast<std::size_t>(contractIndex)].RewardClaimed) {
        Engine::Log::Info("Cannot start special job: Reward is already claimed!");
        return;
    }
    // Checked before the provider is asked, so a running job keeps its flags and its stored page
    // and index. A job that is inactive or completed does not block a new one.
    if (std::shared_ptr<GameJob> active; TryGetActiveSpecialJob(active)) {
        Engine::Log::Info("Cannot start special job: there is already active and not completed special job.");
        return;
    }
    std::shared_ptr<GameJob> job = _specialJobs->Get(page->ContractPageId, contractIndex);
    if (!job) return;
    // Both flags are set because TryGetActiveSpecialJob needs an active job that is not completed;
    // a job object finished earlier would otherwise not count as running.
    job->IsActive = true;
    job->Completed = false;
    // The same job object goes into the saved state and into the request below. The completion
    // handler compares the signal's job with this one, so passing a copy to either side would
    // leave the contract unclaimed.
    state->SelectedSpecialJob = job;
    state->SelectedSpecialJobPageId = page->ContractPageId;
    // The contract it was started for, whichever contract happens to be current.
    state->SelectedSpecialJobContractIndex = contractIndex;
    SetDirty();
    _signalBus->Fire(Contracts::Signals::ContractSpecialJobAcceptedSignal());
    if (!_qzvEngine) {
        Engine::Log::Error("Cannot start special job: no game facade");
        return;
    }
    auto request = std::make_shared<Core::States::DetailingStateRequest>();
    request->StartMode = Core::States::EDetailingStateStartMode::Detailing;
    request->ActiveGameJob = job;
    request->ForceJobCompletion = true;
    _qzvEngine->StartGameJob(std::move(request));
}

void ContractsManager::OnGameJobCompleted(const Core::Signals::GameJobCompletedSignal& signal)
{
    ContractsSystemState* state = State();
    // Completions of other jobs arrive on the same signal and are dropped here.
    if (!state || !state->SelectedSpecialJob || signal.GameJob != state->SelectedSpecialJob) return;
    // A job completed twice is claimed once.
    if (!state->SelectedSpecialJob->IsActive) return;
    Engine::Log::Info("Completed contract special job");
    // Page id and index are taken as copies, as they are needed after signals whose handlers may
    // alter the saved state.
    const std::string pageId = state->SelectedSpecialJobPageId;
    const int index = state->SelectedSpecialJobContractIndex;
    std::vector<ContractStatusPayload> pairs = _pages->RequestPageContracts(pageId);
    // Cleared before the contract is looked up, so a job whose contract no longer exists stops
    // blocking new special jobs too. It also makes a repeated completion stop at the check above.
    state->SelectedSpecialJob->IsActive = false;
    if (index < 0 || index >= static_cast<int>(pairs.size()) || !pairs[static_cast<std::size_t>(index)].IsValid()) {
        Engine::Log::Error("Completed special job has no contract: page " + pageId + ", index " + std::to_string(index));
        SetDirty();
        return;
    }
    // Read before the flag is set, as it decides whether a reward is due.
    const bool claimedBefore = pairs[static_cast<std::size_t>(index)].Instance->RewardClaimed;
    // Set before the payout and the signal, so code reacting to either already finds the contract
    // claimed.
    pairs[static_cast<std::size_t>(index)].Instance->RewardClaimed = true;
    SetDirty();
    if (claimedBefore) {
        Engine::Log::Warning("Contract special job completed for a claimed contract: no reward");
    } else if (std::shared_ptr<Reward> reward = _rewardSystem ? GetReward(pageId, index) : nullptr) {
        // Reached only for a first claim with a prepared reward. If none can be prepared, the
        // contract stays claimed and the flow goes on.
        _rewardSystem->ClaimRewardWithUserPopup(reward, {});
    }
    // The signal carries the iteration in which the job was done, so it is read before the page
    // can advance.
    ContractsPageInstance* page = _pages->GetPageInstance(pageId);
    const int iteration = page ? page->Iteration : 0;
    _signalBus->Fire(Contracts::Signals::ContractSpecialJobCompletedSignal(pageId, iteration, index));
    // The validator has run on the signal and may have grown the saved pages: read them again.
    page = _pages->GetPageInstance(pageId);
    pairs = _pages->RequestPageContracts(pageId);
    // Claimed alone is not enough: a claimed contract with a counter below its target, or one
    // contract of four still unclaimed, keeps the page in its current iteration.
    if (!page || !std::ranges::all_of(pairs, [](const ContractStatusPayload& p) { return p.IsValid() && p.IsCompleted(); }))
        return;
    page->CurrentContractIndex = 0;
    // Iteration 0 becomes 1, while the largest int stays where it is.
    page->Iteration = ContractInstance::AddProgress(page->Iteration, 1);
    const auto next = _pages->GetPageDefinition(pageId, page->Iteration);
    // Replaces the old progress with unclaimed contracts without counters, one for each contract
    // of the new iteration's definition, or an empty list if there is none. This happens before
    // the signal, so its listeners find the page already reset.
    page->Contracts = std::vector<ContractInstance>(next ? next->Contracts.size() : 0);
    _signalBus->Fire(Contracts::Signals::ContractsPageCompleteSignal(pageId, page->Iteration));
}

} // namespace Career
