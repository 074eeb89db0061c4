/*
 * Drives one chest of a row, which is either opened by a tap or shown already open. Open plays the
 * opening and pays the reward unless the record says it was claimed; ShowOpened sets the same end
 * state without animation or payment. Both store the record and an index, and Info and
 * CurrentReward look the reward up from these whenever it is needed, also when a video ends. What
 * the chest button does is left to OnClicked, which the owner sets and may clear.
 */
#include "ui/hub/rewards/ClaimRewardsChest.h"

#include "career/rewards/RewardSystem.h"
#include "career/rewards/RewardsCollection.h"
#include "core/haptics/VibrationsManager.h"
#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "services/ads/IAdsManager.h"

namespace UI {

void ClaimRewardsChest::SetParts(Parts parts)
{
    _parts = parts;
    if (_parts.ChestButton) _chestClick = _parts.ChestButton->onClick().Add([this] {
        // A copy: the handler may replace itself while it runs.
        const std::function<void()> clicked = OnClicked;
        if (clicked) clicked();
    });
    if (_parts.DoubleButton) _doubleClick = _parts.DoubleButton->onClick().Add([this] { DoubleReward(); });
}

void ClaimRewardsChest::Inject(Engine::DiContainer& container)
{
    _vibrationsManager = container.TryResolve<Core::VibrationsManager>();
    _adsManager = container.Resolve<Services::IAdsManager>();
    _rewardSystem = container.Resolve<Career::RewardSystem>();
    _persistentManager = container.Resolve<Persistent::IPersistentManager>();
    _rewardsCollection = container.Resolve<Career::RewardsCollection>();
}

// Puts back the closed look each time the chest is enabled. Open and ShowOpened therefore have to
// come after enabling, or their look is overwritten.
void ClaimRewardsChest::OnEnable()
{
    if (_parts.ClosedChest) _parts.ClosedChest->SetAlpha(1.0f);
    if (_parts.OpenChest) _parts.OpenChest->SetAlpha(1.0f);
    FadeGroup(_parts.OpenChestGroup, 0.0f, 0.0f);
    if (_parts.Rosette) _parts.Rosette->SetAnglesPerSeconds(ClosedSpeed);
    FadeGroup(_parts.OpenHint, 1.0f, 0.0f);
    if (_parts.DoubleButton) _parts.DoubleButton->gameObject()->SetActive(false);
}

// Null without a record or with an index outside it: with three rewards, 0 to 2 are valid and 3
// gives null. The pointer goes into the saved vector, so it holds only while that vector is not
// resized.
Career::PendingReward::RewardInfo* ClaimRewardsChest::Info() const
{
    if (!_pendingReward || _rewardIndex < 0 || _rewardIndex >= static_cast<int>(_pendingReward->Rewards.size())) return nullptr;
    return &_pendingReward->Rewards[static_cast<size_t>(_rewardIndex)];
}

std::shared_ptr<const Career::Reward> ClaimRewardsChest::CurrentReward() const
{
    const Career::PendingReward::RewardInfo* info = Info();
    return info && _rewardsCollection ? _rewardsCollection->Get(info->Id) : nullptr;
}

void ClaimRewardsChest::Open(Career::PendingReward& pendingReward, int rewardIndex, std::function<void()> completed)
{
    // Ends a routine still running for an earlier reward before the record and index it relies on
    // are replaced.
    StopAllRoutines();
    _pendingReward = &pendingReward;
    _rewardIndex = rewardIndex;
    StartRoutine(Co_Open(std::move(completed)));
}

Engine::Routine ClaimRewardsChest::Co_Open(std::function<void()> completed)
{
    Career::PendingReward::RewardInfo* info = Info();
    std::shared_ptr<const Career::Reward> reward = CurrentReward();
    if (!info || !reward) {
        Engine::Log::Error("ClaimRewardsChest: no reward to open", name());
        co_return;
    }
    // Started as a routine of its own, so a gold-then-premium swap goes on while the chest opens.
    StartRoutine(_parts.Groups.Co_Display(reward));
    FadeGroup(_parts.OpenHint, 0.0f, 0.1f);
    FadeGraphic(_parts.ClosedChest, 0.0f, 0.2f);
    if (_parts.Rosette) _parts.Rosette->SetAnglesPerSeconds(OpenSpeed);
    if (_vibrationsManager) _vibrationsManager->Success();
    _showDoubleButton = ChestRewardGroups::OffersDouble(*reward, *info);
    if (_parts.DoubleButton) _parts.DoubleButton->gameObject()->SetActive(_showDoubleButton);
    // Skips the payment for a record already claimed. No wait lies between fetching info and this
    // write, so the pointer is still good.
    if (!info->Claimed) {
        _rewardSystem->ClaimReward(reward);
        info->Claimed = true;
        _persistentManager->SetDirty<Persistent::GameState>();
    }
    FadeGroup(_parts.OpenChestGroup, 1.0f, 0.2f);
    // The owner hears of the opening only after the 0.2 second fade has run.
    co_await Engine::WaitForSeconds(0.2f);
    if (completed) completed();
}

void ClaimRewardsChest::ShowOpened(Career::PendingReward& pendingReward, int rewardIndex)
{
    StopAllRoutines();
    _pendingReward = &pendingReward;
    _rewardIndex = rewardIndex;
    const Career::PendingReward::RewardInfo* info = Info();
    std::shared_ptr<const Career::Reward> reward = CurrentReward();
    if (!info || !reward) return;
    // The saved Doubled mark picks the multiplier, so the label matches what was paid: a doubled
    // reward of 50 gold shows 100, an undoubled one 50.
    _parts.Groups.ShowAtOnce(*reward, info->Doubled ? 2 : 1);
    FadeGroup(_parts.OpenHint, 0.0f, 0.0f);
    if (_parts.ClosedChest) _parts.ClosedChest->SetAlpha(0.0f);
    if (_parts.Rosette) _parts.Rosette->SetAnglesPerSeconds(OpenSpeed);
    _showDoubleButton = ChestRewardGroups::OffersDouble(*reward, *info);
    if (_parts.DoubleButton) _parts.DoubleButton->gameObject()->SetActive(_showDoubleButton);
    FadeGroup(_parts.OpenChestGroup, 1.0f, 0.0f);
}

void ClaimRewardsChest::DoubleReward()
{
    if (_showingAd) return;
    // The chest may be gone when the video ends, so the callback holds a reference it can test
    // instead of a bare this.
    Engine::Ref<ClaimRewardsChest> self(this);
    const bool started = RequestRewardedVideo(_adsManager, [self](bool success) {
        if (!self) return;
        self->_showingAd = false;
        Engine::Log::Info(std::string("ClaimRewardsChest, Double Reward Button Result: ") + (success ? "True" : "False"));
        if (!success) return;
        Career::PendingReward::RewardInfo* info = self->Info();
        std::shared_ptr<const Career::Reward> reward = self->CurrentReward();
        if (!info || !reward) return;
        // The offer is withdrawn before the second payment. On a failed video the return above
        // leaves the button in place for another try.
        if (self->_parts.DoubleButton) self->_parts.DoubleButton->gameObject()->SetActive(false);
        self->_parts.Groups.ShowAmounts(*reward, 2);
        self->_rewardSystem->ClaimReward(reward);
        info->Doubled = true;
        self->_persistentManager->SetDirty<Persistent::GameState>();
    });
    // Stays false when no video could be shown, so the button can be tapped again.
    _showingAd = started;
}

} // namespace UI
