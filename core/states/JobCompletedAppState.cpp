/*
 * Closes a job as one coroutine chain followed by a chain of callbacks. Entering the state hands
 * CompletedGameJob to Co_HandleJobCompleted, which awaits the car show, the payout, the pending
 * rewards and the tools popup in turn, and only then opens the delivery choice. After that a panel
 * event starts a transaction, its success pushes the delivery, and HandleContinueRequest clears
 * the job away and starts the move to MainAppState. _canContinue and _delivered decide which of
 * these callbacks count, and both start false on each visit.
 */
#include "core/states/JobCompletedAppState.h"

#include "car/Car.h"
#include "car/CarLoader.h"
#include "career/contracts/ContractsManager.h"
#include "career/garages/CompletedCameraAnimationController.h"
#include "career/garages/GarageController.h"
#include "career/jobs/GameJob.h"
#include "career/jobs/GameJobRewardsResolver.h"
#include "career/jobs/GameJobsSystem.h"
#include "career/levels/LevelSystem.h"
#include "career/parking/GameJobDeliverySettings.h"
#include "career/parking/ParkingSystem.h"
#include "career/rewards/RewardSystem.h"
#include "career/storyquests/StoryQuestController.h"
#include "career/wallet/ITransactionManager.h"
#include "career/wallet/IWalletService.h"
#include "career/wallet/TransactionHandle.h"
#include "core/catalogues/CarsCollection.h"
#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "core/signals/GameSignals.h"
#include "core/states/AppStatesManager.h"
#include "core/states/MainAppState.h"
#include "core/ravkit/utils/ListExtensions.h"
#include "core/ui/UIManager.h"
#include "detailing/tools/ToolsSystem.h"
#include "detailing/tools/sfx/ToolsSFXCollection.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/kestro/KestroAdsManager.h"
#include "tutorial/TutorialController.h"
#include "ui/gameplay/NewToolsSetUnlockedPanel.h"
#include "ui/hub/JobCompletedPanel.h"

#include <vector>

namespace Core::States {

using Tutorial::EGameLocation;

void JobCompletedAppState::Inject(Engine::DiContainer& container)
{
    _appStatesManager = container.Resolve<AppStatesManager>();
    _uiManager = container.Resolve<UI::UIManager>();
    _persistentManager = container.Resolve<Persistent::IPersistentManager>();
    _walletService = container.Resolve<Career::IWalletService>();
    _parkingSystem = container.Resolve<Career::ParkingSystem>();
    _transactionManager = container.Resolve<Career::ITransactionManager>();
    _deliverySettings = container.Resolve<Career::GameJobDeliverySettings>();
    _levelSystem = container.Resolve<Career::LevelSystem>();
    _garageController = container.Resolve<Career::GarageController>();
    _gameJobsSystem = container.Resolve<Career::GameJobsSystem>();
    // Analytics may be absent, so ReportJobCompleted tests this pointer; the save counters and
    // contract progress do not depend on it.
    _analyticsManager = container.TryResolve<Services::AnalyticsManager>();
    _rewardsResolver = container.Resolve<Career::GameJobRewardsResolver>();
    _tutorialController = container.Resolve<Tutorial::TutorialController>();
    _toolsSystem = container.Resolve<Detailing::Tools::ToolsSystem>();
    _contractsManager = container.Resolve<Career::ContractsManager>();
    _signalBus = container.Resolve<Engine::SignalBus>();
    _carLoader = container.Resolve<Cars::CarLoader>();
    _carsCollection = container.Resolve<Catalogues::CarsCollection>();
    _rewardSystem = container.Resolve<Career::RewardSystem>();
    _storyQuestController = container.Resolve<Career::StoryQuestController>();
    // A scene without sound (a test's) closes jobs silently.
    _toolsSFXCollection = container.TryResolve<Detailing::Tools::ToolsSFXCollection>();
}

void JobCompletedAppState::SetFanfaresAudioSource(Engine::AudioSource* source)
{
    _fanfaresAudioSource = source;
}

Engine::Routine JobCompletedAppState::OnEnterState(AAppState* /*previous*/)
{
    // The first pointer Inject fills stands for all of them; without it not even the way back to
    // the hub could be requested.
    if (!_appStatesManager) {
        Engine::Log::Error("JobCompletedAppState was not injected");
        co_return;
    }
    // Reset on each entry: a _delivered left true by the last job would make OnDeliveryRequest
    // ignore every choice for this one.
    _canContinue = false;
    _delivered = false;
    co_await Co_HandleJobCompleted(CompletedGameJob);
}

Engine::Routine JobCompletedAppState::Co_HandleJobCompleted(std::shared_ptr<Career::GameJob> job)
{
    // Without an active job the state goes straight back to the hub, before a panel is shown or
    // anything is paid.
    if (!job || !job->IsActive) {
        Engine::Log::Error(!job ? "You need to set GameJobCompleted property before entering JobCompletedAppState!"
                                : "GameJobCompleted is not marked as active, skipping!");
        _appStatesManager->RequestStateChange<MainAppState>();
        co_return;
    }
    // A job that was already paid, as after a restart between payout and delivery, skips the show
    // and resumes at the panel.
    if (!job->RewardsAlreadyGiven) co_await Co_PlayFinishedCarShow(*job);

    _jobCompletedPanel = _uiManager->Show<UI::JobCompletedPanel>();
    if (_jobCompletedPanel) {
        _jobCompletedPanel->Initialize(job.get());
        // Old handlers go first, so one press starts one transaction even if the panel still holds
        // a subscription from an earlier visit.
        _jobCompletedPanel->OnDeliveryRequested().Clear();
        _deliverySubscription = _jobCompletedPanel->OnDeliveryRequested().Add(this, &JobCompletedAppState::OnDeliveryRequest);
    }
    PlayJobCompletedSfx();
    co_await Engine::WaitForSeconds(0.5f);
    co_await _tutorialController->Co_HandleNewLocation(EGameLocation::JobCompletedBeforeRewards);

    // An already paid job only reports the tutorial location that Co_PayRewards ends with, so the
    // tutorial sees the same sequence while wallet, experience and counters stay untouched.
    if (job->RewardsAlreadyGiven)
        co_await _tutorialController->Co_HandleNewLocation(EGameLocation::JobCompletedAfterRewardsBeforeToolsPopup);
    else
        co_await Co_PayRewards(job);

    // Runs on both paths, so rewards still pending from an interrupted visit are claimed as well.
    co_await _rewardSystem->Co_ClaimPendingRewards();
    co_await Co_PresentUnlockedTools();

    // Delivery requests are dropped until this point. The flag is set before the button animation
    // is awaited, so a choice made during the animation already counts.
    _canContinue = true;
    _tutorialController->HandleNewLocation(EGameLocation::JobCompletedContinueButtonVisible);
    if (_jobCompletedPanel) co_await _jobCompletedPanel->Co_ShowContinueButton();
}

// The car's own show wins over the one in the garage's first slot. A missing car, garage, slot or
// controller ends the step quietly and the chain goes on. The reference stays valid across the
// await because the caller's frame holds the shared pointer.
Engine::Routine JobCompletedAppState::Co_PlayFinishedCarShow(const Career::GameJob& job)
{
    Cars::Car* car = _carLoader->GetCarWithJobGuid(job.Guid);
    if (!car) co_return;
    Career::CompletedCameraAnimationController* show = car->CustomCompletedCamerasAnimationController();
    if (!show)
        if (Career::GarageSceneData* garage = _garageController->GarageSceneData())
            if (Career::GarageCarSlot* slot = garage->FirstSlot()) show = slot->CompletedCameraAnimationController.get();
    if (show) co_await show->Co_Play(car);
}

Engine::Routine JobCompletedAppState::Co_PayRewards(std::shared_ptr<Career::GameJob> job)
{
    // Reported under the same RewardsAlreadyGiven test as the payment, so the counters and
    // contracts grow once per job and not again when the screen is reopened.
    ReportJobCompleted(*job);
    int exp = 0;
    int premium = 0;
    // Lines are summed into one payment: 30 experience and 0 premium plus 20 experience and 5
    // premium pay 50 and 5. An empty list pays zero but still marks the job as paid.
    for (const Career::GameJobReward& line : _rewardsResolver->GetRewards(*job, 1.0f)) {
        exp += line.Exp;
        premium += line.Premium;
    }
    // Asked before AddExp, because afterwards the same experience would be added on top of itself
    // and the level animation would aim too high.
    const auto [level, levelExp] = _levelSystem->GetNewLevelIfAddExp(exp);
    // Paid and recorded in one step, so a restart finds either none or all of it.
    _walletService->GivePremium(premium);
    _levelSystem->AddExp(exp);
    job->RewardsAlreadyGiven = true;
    _persistentManager->SetDirty<Persistent::GameState>();
    // One line per payment: a crash test counts the save against these.
    Engine::Log::Info(Engine::Format("Job {0} rewards paid: {1} experience, {2} premium", job->Guid, exp, premium));
    // Started and not awaited, so the fanfare sounds one second in while the experience is still
    // being animated.
    StartRoutine(Co_PlayFanfaresAfter(1.0f));

    if (_jobCompletedPanel) {
        // The level widget animates in its own routine beside the awaited experience count; both
        // play together, and only the count holds up the chain.
        if (UI::JobCompletedLevelWidget* widget = _jobCompletedPanel->LevelWidget())
            widget->StartRoutine(widget->Co_AnimateTo(level, levelExp, 0.2f));
        co_await _jobCompletedPanel->Co_AnimateExp(exp);
    }
    co_await Engine::WaitForSeconds(1.0f);
    co_await _tutorialController->Co_HandleNewLocation(EGameLocation::JobCompletedAfterRewardsBeforeToolsPopup);
}

void JobCompletedAppState::PlayJobCompletedSfx()
{
    if (!_toolsSFXCollection || !JobCompletedSFXAudioSource)
        return;
    const auto clip = Ravkit::Modules::Utils::ListExtensions::RandomElement(_toolsSFXCollection->GetAudioClips(JobCompletedSFXCategory));
    JobCompletedSFXAudioSource->PlayOneShot(clip);
}

// The source is tested after the wait, not before it, because it can be replaced or gone by then.
Engine::Routine JobCompletedAppState::Co_PlayFanfaresAfter(float seconds)
{
    co_await Engine::WaitForSeconds(seconds);
    if (_fanfaresAudioSource)
        _fanfaresAudioSource->Play();
}

Engine::Routine JobCompletedAppState::Co_PresentUnlockedTools()
{
    std::vector<Detailing::Tools::EToolsSet> unlocked;
    // The popup needs a successful unlock, a non-empty list and a panel that opens; otherwise the
    // method goes straight to the last tutorial location. If several sets unlock at once, only the
    // first is previewed.
    auto* panel = _toolsSystem->TryToUnlockToolsSets(unlocked) && !unlocked.empty()
                      ? _uiManager->Show<UI::NewToolsSetUnlockedPanel>()
                      : nullptr;
    if (panel) {
        // The callback and the wait share this flag by value, so a late callback never touches a
        // finished coroutine frame. A popup closed during the one-second delay or the tutorial
        // step is remembered, and the wait below then ends at once.
        auto closed = std::make_shared<bool>(false);
        panel->SetToolsPreview(unlocked.front());
        panel->SetContinueCallback([closed] { *closed = true; });
        co_await Engine::WaitForSeconds(1.0f);
        co_await _tutorialController->Co_HandleNewLocation(EGameLocation::JobCompletedAfterRewardsOnToolsPopup);
        Engine::WaitUntil popupClosed([closed] { return *closed; });
        co_await popupClosed;
    }
    co_await _tutorialController->Co_HandleNewLocation(EGameLocation::JobCompletedBeforeChests);
}

void JobCompletedAppState::ReportJobCompleted(const Career::GameJob& job)
{
    auto game = _persistentManager->GetInstance<Persistent::GameState>();
    // Counted before the analytics calls further down, which read these counters: a basic job
    // finished at a free count of 4 is reported as 5.
    switch (job.PriceType) {
    case Career::EJobPriceType::Gold: ++game->JobsFreeCompletedCount; break;
    case Career::EJobPriceType::Video: ++game->JobsVideoCompletedCount; break;
    case Career::EJobPriceType::Premium: ++game->JobsPremiumCurrencyCompletedCount; break;
    }
    // After the tutorial one counter grows; during it the tutorial counter grows only when no
    // story quest is active and a tutorial state exists. In the remaining cases neither changes.
    if (_tutorialController->IsTutorialCompleted()) {
        ++game->JobsCompletedAfterTutorialCount;
    } else if (!_storyQuestController->IsQuestActive() && game->TutorialState) {
        const int count = ++game->TutorialState->TutorialWorldJobsCompletedCounter;
        Engine::Log::Info(Engine::Format("<color=orange>Tutorial game job completed!:</color> <color=white>{0}</color>", count));
    }
    // Rarity adds progress on top of the general count: a Legendary car advances OrdersTier3 and
    // Orders, a Rare one OrdersTier2 and Orders. Other cars, and ids not in the catalogue, advance
    // Orders alone.
    if (const Cars::CarInfo* car = _carsCollection->Get(job.Car.Id)) {
        if (car->Rarity == Cars::ERarity::Legendary) _contractsManager->ReportProgress(Career::EContractStatistic::OrdersTier3, 1);
        if (car->Rarity == Cars::ERarity::Rare) _contractsManager->ReportProgress(Career::EContractStatistic::OrdersTier2, 1);
    }
    _contractsManager->ReportProgress(Career::EContractStatistic::Orders, 1);
    if (!_analyticsManager) return;
    _analyticsManager->JobCompleted(game->TotalJobsCompleted());
    switch (job.PriceType) {
    case Career::EJobPriceType::Gold: _analyticsManager->JobCompletedBasic(); break;
    case Career::EJobPriceType::Video: _analyticsManager->JobCompletedPremiumVideo(); break;
    case Career::EJobPriceType::Premium: _analyticsManager->JobCompletedPremium(); break;
    }
    if (!job.IsRandomGenerated) _analyticsManager->PredefinedJobCompleted(game->JobsFreeCompletedCount);
}

void JobCompletedAppState::OnDeliveryRequest(Career::EJobPriceType type)
{
    if (!_canContinue || _delivered) return;
    const std::shared_ptr<Career::GameJob> job = CompletedGameJob;
    if (!job) return;
    // The type is kept in a field because the completion callback receives only the handle.
    // Closing _canContinue until the transaction ends stops a second press from replacing it or
    // starting another payment.
    _selectedDeliveryType = type;
    _canContinue = false;
    std::shared_ptr<Career::TransactionHandle> handle = _transactionManager->MakeTransaction(_deliverySettings->Get(type).PriceInfo);
    // The reference lets the callback notice that the state is gone. The job is captured
    // separately because OnLeaveState may have cleared CompletedGameJob by then.
    Engine::Ref<JobCompletedAppState> self(this);
    handle->OnCompleted = [self, job](Career::TransactionHandle& ended) {
        if (self) self->OnDeliveryTransactionCompleted(job, ended);
    };
}

void JobCompletedAppState::OnDeliveryTransactionCompleted(const std::shared_ptr<Career::GameJob>& job,
                                                          const Career::TransactionHandle& handle)
{
    // Reopened for every outcome: after a failed payment the player can choose again, and after a
    // successful one HandleContinueRequest would return at once if this were still false.
    _canContinue = true;
    if (handle.TransactionStatus != Career::ETransactionStatus::Succeed) return;
    job->IsActive = true;
    _parkingSystem->PushDelivery(job, _selectedDeliveryType);
    // MainAppState reads the same "gameover" timer when it decides whether to ask for a review.
    if (_selectedDeliveryType == Career::EJobPriceType::Video) kestro::KestroAdsManager::ResetInterstitialTimer("gameover");
    HandleContinueRequest(job);
}

void JobCompletedAppState::HandleContinueRequest(const std::shared_ptr<Career::GameJob>& job)
{
    if (!_canContinue) return;
    // One delivery per job: the cards stay on screen until the hub is back, but count no more.
    _canContinue = false;
    _delivered = true;
    if (_jobCompletedPanel) _jobCompletedPanel->SetDeliveryCardsInteractable(false);
    _carLoader->DestroyCarWithJobGuid(job->Guid);
    std::shared_ptr<Career::GameJob> current;
    // Compared by Guid so that a different current job is kept. The finished one must go before
    // the hub opens, because MainAppState loads the car of whatever job is current.
    if (_gameJobsSystem->TryGetCurrentJob(current) && current->Guid == job->Guid) _gameJobsSystem->RemoveSelectedJob();
    _signalBus->Fire(Signals::GameJobCompletedSignal(job));
    // This runs inside a plain callback that cannot await, so the transition gets its own routine.
    StartRoutine(Co_TransitionToMainState());
}

Engine::Routine JobCompletedAppState::Co_TransitionToMainState()
{
    _garageController->LoadSelectedGarage();
    co_await Engine::WaitForSeconds(0.05f);
    _appStatesManager->RequestStateChange<MainAppState>();
}

Engine::Routine JobCompletedAppState::OnLeaveState(AAppState* /*next*/)
{
    // With the job cleared, an entry that sets no new one fails the null test in
    // Co_HandleJobCompleted instead of closing the old job again.
    CompletedGameJob = nullptr;
    _deliverySubscription.Reset();
    // An uninjected state can be left too, hence the test.
    if (_uiManager) _uiManager->Hide<UI::JobCompletedPanel>();
    co_return;
}

} // namespace Core::States
