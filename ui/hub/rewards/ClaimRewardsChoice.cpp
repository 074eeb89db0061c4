/*
 * Turns one closed chest into a row of chests and lets the player open them one by one. Show
 * starts Co_Show, which waits for a touch or a timeout, restores the chests already claimed and
 * gives the others a click handler. Each opened chest reports back through ChestOpened, which
 * brings up Continue, and Continue runs the stored callback and hides the panel.
 */
#include "ui/hub/rewards/ClaimRewardsChoice.h"

#include "core/input/InputManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"

#include <string>

namespace UI {

void ClaimRewardsChoice::SetParts(Parts parts)
{
    _parts = std::move(parts);
    if (_parts.ContinueButton) _continueClick = _parts.ContinueButton->onClick().Add([this] { Continue(); });
}

void ClaimRewardsChoice::Inject(Engine::DiContainer& container) { _inputManager = container.TryResolve<Core::UserInput::InputManager>(); }

void ClaimRewardsChoice::Show(Career::PendingReward& pendingReward, std::function<void()> completed)
{
    std::string ids;
    for (const auto& info : pendingReward.Rewards) ids += info.Id + ",";
    Engine::Log::Info("ClaimRewardsChoice.Show rewards: " + ids);
    gameObject()->SetActive(true);
    if (_parts.ContinueButton) _parts.ContinueButton->gameObject()->SetActive(false);
    _completed = std::move(completed);
    StartRoutine(Co_Show(pendingReward));
}

Engine::Routine ClaimRewardsChoice::Co_Show(Career::PendingReward& pendingReward)
{
    FadeGroup(_parts.SingleChestGroup, 1.0f, 0.0f);
    FadeGroup(_parts.OpenChestsGroup, 0.0f, 0.0f);
    // A touch or the time limit goes on, whichever is first: started at 10 s, the wait ends by 13
    // s, even without an input manager.
    const float until = Engine::Time::time() + WaitForTouchSeconds;
    Core::UserInput::InputManager* input = _inputManager;
    co_await Engine::WaitUntil([input, until] { return (input && input->IsTouchDown()) || Engine::Time::time() >= until; });

    // Chests and rewards are paired by index up to the shorter list: three chests and five rewards
    // give three pairs.
    const size_t count = std::min(_parts.Chests.size(), pendingReward.Rewards.size());
    for (size_t i = 0; i < count; ++i)
        if (pendingReward.Rewards[i].Claimed && _parts.Chests[i]) {
            _parts.Chests[i]->ShowOpened(pendingReward, static_cast<int>(i));
            // A claimed chest counts as opened, so Continue is there at once when a partly opened
            // record is shown again.
            ChestOpened();
        }
    FadeGroup(_parts.SingleChestGroup, 0.0f, 0.0f);
    FadeGroup(_parts.OpenChestsGroup, 1.0f, 0.0f);
    FadeGraphic(_parts.Flash, 1.0f, 0.0f);
    co_await Engine::WaitForSeconds(0.1f);
    FadeGraphic(_parts.Flash, 0.0f, 0.3f);

    for (size_t i = 0; i < count; ++i) {
        ClaimRewardsChest* chest = _parts.Chests[i];
        if (!chest || pendingReward.Rewards[i].Claimed) continue;
        Career::PendingReward* pending = &pendingReward;
        const int index = static_cast<int>(i);
        chest->OnClicked = [this, chest, pending, index] {
            // Clearing the handler destroys this closure: what it needs is copied first.
            ClaimRewardsChoice* self = this;
            ClaimRewardsChest* opened = chest;
            Career::PendingReward* reward = pending;
            const int at = index;
            // Makes the handler work once: further taps on this chest find nothing to run and
            // cannot restart the opening.
            opened->OnClicked = nullptr;
            opened->Open(*reward, at, [self] { self->ChestOpened(); });
        };
    }
}

// One opened chest is enough for Continue to appear; the others may be left closed.
void ClaimRewardsChoice::ChestOpened()
{
    if (_parts.ContinueButton) _parts.ContinueButton->gameObject()->SetActive(true);
}

void ClaimRewardsChoice::Continue()
{
    if (_completed) _completed();
    gameObject()->SetActive(false);
}

void ClaimRewardsChoice::Hide() { gameObject()->SetActive(false); }

} // namespace UI
