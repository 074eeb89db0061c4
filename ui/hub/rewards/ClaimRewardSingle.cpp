/*
 * Runs the showing of one level chest as a coroutine: a closed chest, a tap, the payout, an
 * optional doubling, then Continue. Show takes the first reward of the pending record, finds its
 * definition by id and starts Co_Show. DoublePrize works beside that routine, from a button and a
 * video callback, and the two meet through _showingAd. The Claimed and Doubled marks go straight
 * into the saved record. Inject has to come before Show, or no reward can be found.
 */
#include "ui/hub/rewards/ClaimRewardSingle.h"

#include "career/rewards/RewardSystem.h"
#include "career/rewards/RewardsCollection.h"
#include "core/haptics/VibrationsManager.h"
#include "core/input/InputManager.h"
#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "services/ads/IAdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "tutorial/DetailingTutorialController.h"

namespace UI {

void ClaimRewardSingle::SetParts(Parts parts)
{
    _parts = parts;
    if (_parts.DoublePrizeButton) _doubleClick = _parts.DoublePrizeButton->onClick().Add([this] { DoublePrize(); });
    // The click only sets a flag; Co_Show polls it and does the closing, so a click during a video
    // is remembered rather than lost.
    if (_parts.ContinueButton) _continueClick = _parts.ContinueButton->onClick().Add([this] { _continueRequested = true; });
}

// The reward system and the persistent manager are used without a null check, so both must be
// bound. What comes from TryResolve may be null and is tested at each use.
void ClaimRewardSingle::Inject(Engine::DiContainer& container)
{
    _rewardSystem = container.Resolve<Career::RewardSystem>();
    _rewardsCollection = container.Resolve<Career::RewardsCollection>();
    _inputManager = container.TryResolve<Core::UserInput::InputManager>();
    _vibrationsManager = container.TryResolve<Core::VibrationsManager>();
    _adsManager = container.Resolve<Services::IAdsManager>();
    _detailingTutorialController = container.TryResolve<Tutorial::DetailingTutorialController>();
    _persistentManager = container.Resolve<Persistent::IPersistentManager>();
    _analyticsManager = container.TryResolve<Services::AnalyticsManager>();
}

// Points into the saved record's own vector, so writes through it change the save data. Adding or
// removing rewards would invalidate it, which is why it is fetched again after waits instead of
// being kept.
Career::PendingReward::RewardInfo* ClaimRewardSingle::Info() const
{
    return _pendingReward && !_pendingReward->Rewards.empty() ? &_pendingReward->Rewards.front() : nullptr;
}

void ClaimRewardSingle::Show(Career::PendingReward& pendingReward, std::function<void()> completed)
{
    gameObject()->SetActive(true);
    // Flags left from an earlier showing would count in this one: an old Continue request would
    // close the panel as soon as the chest opens.
    _showingAd = false;
    _continueRequested = false;
    _pendingReward = &pendingReward;
    const Career::PendingReward::RewardInfo* info = Info();
    _reward = info && _rewardsCollection ? _rewardsCollection->Get(info->Id) : nullptr;
    if (!info || !_reward) {
        Engine::Log::Error("ClaimRewardSingle: the chest holds no known reward", name());
        return;
    }
    StartRoutine(Co_Show(std::move(completed)));
}

Engine::Routine ClaimRewardSingle::Co_Show(std::function<void()> completed)
{
    if (_parts.ContinueButton) _parts.ContinueButton->gameObject()->SetActive(false);
    _parts.Groups.HideAll();
    FadeGroup(_parts.ClaimGroup, 0.0f, 0.0f);
    FadeGroup(_parts.OpenChestGroup, 0.0f, 0.0f);
    FadeGraphic(_parts.ClosedChest, 1.0f, 0.0f);
    if (_parts.Rosette) _parts.Rosette->SetAnglesPerSeconds(_parts.ClosedChestRotateSpeed);
    if (_parts.DoublePrizeButton) _parts.DoublePrizeButton->gameObject()->SetActive(ChestRewardGroups::OffersDouble(*_reward, *Info()));
    StartRoutine(_parts.Groups.Co_Display(_reward));
    FadeGroup(_parts.ClaimGroup, 1.0f, 0.2f);

    // Touches are not looked at during the first second, so the chest stays closed at least that
    // long.
    co_await Engine::WaitForSeconds(1.0f);
    Core::UserInput::InputManager* input = _inputManager;
    co_await Engine::WaitUntil([input] { return input && input->IsTouchDown(); });

    FadeGraphic(_parts.ClosedChest, 0.0f, 0.2f);
    if (_parts.Rosette) _parts.Rosette->SetAnglesPerSeconds(_parts.OpenChestRotateSpeed);
    if (_vibrationsManager) _vibrationsManager->Success();
    FadeGroup(_parts.OpenChestGroup, 1.0f, 0.2f);
    // Claimed lives in the saved record, so showing the same record again opens the chest without
    // paying twice. Nothing waits between the check and the payment.
    if (Career::PendingReward::RewardInfo* info = Info(); info && !info->Claimed) {
        info->Claimed = true;
        _persistentManager->SetDirty<Persistent::GameState>();
        _rewardSystem->ClaimReward(_reward);
        if (_analyticsManager) _analyticsManager->OpenChestReward(*_reward);
    }

    if (_parts.ContinueButton) _parts.ContinueButton->gameObject()->SetActive(true);
    // A running video holds the panel open even after Continue, so its callback still finds the
    // showing it belongs to.
    co_await Engine::WaitUntil([this] { return _continueRequested && !_showingAd; });
    FadeGroup(_parts.ClaimGroup, 0.0f, 0.2f);
    // Lasts as long as the fade above; switching the group off sooner would cut the fade short.
    co_await Engine::WaitForSeconds(0.2f);
    if (_parts.ClaimGroup) _parts.ClaimGroup->gameObject()->SetActive(false);
    if (completed) completed();
}

void ClaimRewardSingle::Hide()
{
    if (_detailingTutorialController) _detailingTutorialController->Exit();
    _parts.Groups.HideAll();
    FadeGroup(_parts.OpenChestGroup, 0.0f, 0.0f);
    FadeGroup(_parts.ClaimGroup, 0.0f, 0.0f);
    if (_parts.ClaimGroup) _parts.ClaimGroup->gameObject()->SetActive(false);
    FadeGraphic(_parts.ClosedChest, 1.0f, 0.0f);
    if (_parts.Rosette) _parts.Rosette->SetAnglesPerSeconds(_parts.ClosedChestRotateSpeed);
}

// The early return refuses a second video while one runs and a second doubling of the same record.
void ClaimRewardSingle::DoublePrize()
{
    const Career::PendingReward::RewardInfo* info = Info();
    if (_showingAd || !info || info->Doubled || !_reward) return;
    Engine::Ref<ClaimRewardSingle> self(this);
    _showingAd = RequestRewardedVideo(_adsManager, [self](bool success) {
        if (!self) return;
        self->_showingAd = false;
        Career::PendingReward::RewardInfo* doubled = self->Info();
        if (!success || !doubled) return;
        Engine::Log::Info("Prize double");
        if (self->_parts.DoublePrizeButton) self->_parts.DoublePrizeButton->gameObject()->SetActive(false);
        const Career::RewardPayout* payout = ChestRewardGroups::FirstPayout(*self->_reward);
        if (!payout || payout->PayoutType != Career::ERewardPayoutType::Currencies) return;
        // The reward was paid once at opening and is paid once more here, so the label shows the
        // total: for 100 gold, 100 + 100 are paid and 200 is shown.
        self->_parts.Groups.ShowAmounts(*self->_reward, 2);
        self->_rewardSystem->ClaimReward(self->_reward);
        doubled->Doubled = true;
        self->_persistentManager->SetDirty<Persistent::GameState>();
    });
}

} // namespace UI
