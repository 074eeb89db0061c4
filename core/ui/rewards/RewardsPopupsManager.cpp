/*
 * Runs each reward payout as its own routine, from the choice of template to the destruction of
 * the popup. Show starts the routine, which instantiates through the container given to Inject,
 * hands the popup an accept callback and then polls its state. A counter raised at the start and
 * lowered on both exits backs IsRewardPopupVisible, so with overlapping popups it stays true until
 * the last one is done.
 */
#include "core/ui/rewards/RewardsPopupsManager.h"

#include "core/ui/rewards/ARewardPayoutPopup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"

#include <memory>

namespace UI {

void RewardsPopupsManager::Inject(Engine::DiContainer& container)
{
    _diContainer = &container;
}

void RewardsPopupsManager::Show(const Career::RewardPayout& payout, std::function<void()> completed)
{
    const Engine::Template* source =
        payout.PayoutType == Career::ERewardPayoutType::CarPart ? &_carPartRewardPopup : &_genericPayoutPopup;
    StartRoutine(Co_ShowPopup(source, payout, std::move(completed)));
}

// The payout and callback are taken by value because the routine keeps using them after Show has
// returned; source points at a template member of this component.
Engine::Routine RewardsPopupsManager::Co_ShowPopup(const Engine::Template* source, Career::RewardPayout payout,
                                                   std::function<void()> completed)
{
    ++_visiblePopupsCount;
    Engine::GameObject* instance = nullptr;
    if (_diContainer && source->build)
        instance = _diContainer->InstantiateWithInjection(*source, transform());
    Engine::Ref<ARewardPayoutPopup> popup = instance ? instance->GetComponent<ARewardPayoutPopup>() : nullptr;
    if (!popup) {
        // The reward flow waits for this action: without a popup it would wait forever.
        Engine::Log::Error("Reward popup template has no ARewardPayoutPopup component!", source->address);
        if (instance)
            Engine::Destroy(instance);
        --_visiblePopupsCount;
        if (completed)
            completed();
        co_return;
    }

    // Shared ownership keeps the flag valid for the callback even if the popup holds it longer
    // than this routine lives.
    auto accepted = std::make_shared<bool>(false);
    popup->Show(payout, [accepted, completed = std::move(completed)] {
        *accepted = true;
        if (completed)
            completed();
    });
    // The player takes as long as they like; once accepted, the hide gets a bounded time.
    co_await Engine::WaitUntil([&] { return !popup || *accepted || popup->State() == EPopupState::Hidden; });
    Engine::WaitUntilOrSeconds hidden([&] { return !popup || popup->State() == EPopupState::Hidden; }, MaxHideSeconds);
    co_await hidden;
    if (popup && popup->State() != EPopupState::Hidden)
        Engine::Log::Error("Reward popup did not hide in time, releasing it", source->address);
    co_await Engine::WaitForSeconds(ReleaseDelaySeconds);
    // The count drops only after the release delay, so a popup that has already hidden still
    // counts as visible for ReleaseDelaySeconds.
    --_visiblePopupsCount;
    if (popup)
        Engine::Destroy(popup->gameObject());
}

} // namespace UI
