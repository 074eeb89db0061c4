#pragma once
// A level chest opened into a row of chests, one per reward, opened one by one.
#include "career/rewards/RewardsLevelingState.h"
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "ui/hub/rewards/ClaimRewardsChest.h"

#include <functional>
#include <vector>

namespace Core::UserInput {
class InputManager;
} // namespace Core::UserInput

namespace UI {

class ClaimRewardsChoice : public Engine::Component, public Engine::IInjectable {
public:
    static constexpr float WaitForTouchSeconds = 3.0f;

    struct Parts {
        Engine::UiImage* Flash = nullptr;
        Engine::CanvasGroup* SingleChestGroup = nullptr;
        Engine::CanvasGroup* OpenChestsGroup = nullptr;
        std::vector<ClaimRewardsChest*> Chests;
        Engine::Button* ContinueButton = nullptr;
    };
    void SetParts(Parts parts);
    void Inject(Engine::DiContainer& container) override;

    // The pending reward is the saved record: it must outlive the showing.
    void Show(Career::PendingReward& pendingReward, std::function<void()> completed);
    void Hide();
    void ChestOpened();
    const Parts& parts() const { return _parts; }

private:
    Engine::Routine Co_Show(Career::PendingReward& pendingReward);
    void Continue();

    Parts _parts;
    Core::UserInput::InputManager* _inputManager = nullptr;
    std::function<void()> _completed;
    Engine::ScopedSubscription _continueClick;
};

} // namespace UI
