#pragma once
// One level chest opened with a tap: it pays its reward once and offers to double a currency
// reward for a rewarded video.
#include "career/rewards/RewardsLevelingState.h"
#include "core/ravkit/misc/Rotator2d.h"
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "ui/hub/rewards/ChestRewardGroups.h"

#include <functional>
#include <memory>

namespace Career {
class RewardSystem;
class RewardsCollection;
} // namespace Career
namespace Core {
class VibrationsManager;
} // namespace Core
namespace Core::UserInput {
class InputManager;
} // namespace Core::UserInput
namespace Persistent {
class IPersistentManager;
} // namespace Persistent
namespace Services {
class AnalyticsManager;
} // namespace Services
namespace Tutorial {
class DetailingTutorialController;
} // namespace Tutorial

namespace UI {

class ClaimRewardSingle : public Engine::Component, public Engine::IInjectable {
public:
    struct Parts {
        Engine::UiImage* ClosedChest = nullptr;
        Ravkit::Modules::Misc::Rotator2d* Rosette = nullptr;
        float ClosedChestRotateSpeed = 60.0f;
        float OpenChestRotateSpeed = 120.0f;
        Engine::CanvasGroup* ClaimGroup = nullptr;
        Engine::CanvasGroup* OpenChestGroup = nullptr;
        ChestRewardGroups Groups;
        Engine::Button* DoublePrizeButton = nullptr;
        Engine::Button* ContinueButton = nullptr;
    };
    void SetParts(Parts parts);
    void Inject(Engine::DiContainer& container) override;

    // Uses the first reward of the chest, the saved record: it must outlive the showing.
    void Show(Career::PendingReward& pendingReward, std::function<void()> completed);
    void Hide();
    void DoublePrize();
    const Parts& parts() const { return _parts; }

private:
    Engine::Routine Co_Show(std::function<void()> completed);
    Career::PendingReward::RewardInfo* Info() const;

    Parts _parts;
    Career::RewardSystem* _rewardSystem = nullptr;
    const Career::RewardsCollection* _rewardsCollection = nullptr;
    Core::UserInput::InputManager* _inputManager = nullptr;
    Core::VibrationsManager* _vibrationsManager = nullptr;
    Services::IAdsManager* _adsManager = nullptr;
    Tutorial::DetailingTutorialController* _detailingTutorialController = nullptr;
    Persistent::IPersistentManager* _persistentManager = nullptr;
    Services::AnalyticsManager* _analyticsManager = nullptr;
    bool _showingAd = false;
    bool _continueRequested = false;
    Career::PendingReward* _pendingReward = nullptr;
    std::shared_ptr<const Career::Reward> _reward;
    Engine::ScopedSubscription _doubleClick;
    Engine::ScopedSubscription _continueClick;
};

} // namespace UI
