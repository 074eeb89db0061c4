#pragma once
// One chest of a row of level chests: tapped, it opens, pays its reward once and offers to
// double a currency reward for a rewarded video.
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
namespace Persistent {
class IPersistentManager;
} // namespace Persistent

namespace UI {

class ClaimRewardsChest : public Engine::Component, public Engine::IInjectable {
public:
    static constexpr float ClosedSpeed = 60.0f;
    static constexpr float OpenSpeed = 120.0f;

    struct Parts {
        Ravkit::Modules::Misc::Rotator2d* Rosette = nullptr;
        Engine::UiImage* ClosedChest = nullptr;
        Engine::UiImage* OpenChest = nullptr;
        Engine::CanvasGroup* OpenChestGroup = nullptr;
        Engine::Button* ChestButton = nullptr;
        Engine::CanvasGroup* OpenHint = nullptr;
        ChestRewardGroups Groups;
        Engine::Button* DoubleButton = nullptr;
    };
    void SetParts(Parts parts);
    void Inject(Engine::DiContainer& container) override;

    // The pending reward is the saved record: it must outlive the chest's showing.
    void Open(Career::PendingReward& pendingReward, int rewardIndex, std::function<void()> completed);
    void ShowOpened(Career::PendingReward& pendingReward, int rewardIndex);
    void DoubleReward();

    // Run by the chest button; the row sets it.
    std::function<void()> OnClicked;
    const Parts& parts() const { return _parts; }

    void OnEnable() override;

private:
    Engine::Routine Co_Open(std::function<void()> completed);
    Career::PendingReward::RewardInfo* Info() const;
    std::shared_ptr<const Career::Reward> CurrentReward() const;

    Parts _parts;
    Core::VibrationsManager* _vibrationsManager = nullptr;
    Services::IAdsManager* _adsManager = nullptr;
    Career::RewardSystem* _rewardSystem = nullptr;
    Persistent::IPersistentManager* _persistentManager = nullptr;
    const Career::RewardsCollection* _rewardsCollection = nullptr;
    bool _showingAd = false;
    bool _showDoubleButton = false;
    Career::PendingReward* _pendingReward = nullptr;
    int _rewardIndex = 0;
    Engine::ScopedSubscription _chestClick;
    Engine::ScopedSubscription _doubleClick;
};

} // namespace UI
