#pragma once
// The one component that turns rewards into game state: claims silently or with one popup per
// payout, fills the blanks of a reward by seeded or unseeded draws, and keeps the queue of
// rewards waiting to be claimed (level-up rewards) in the save.
//
// A claim with popups pays every payout inside the call, before the first popup, so whatever
// the caller marks right after the call reaches the save together with the payout.
#include "career/rewards/Reward.h"
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/routines/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Persistent {
class IPersistentManager;
}
namespace Core::Catalogues {
class CarsCollection;
class PredefinedCarPaintColors;
} // namespace Core::Catalogues

namespace Career {

class CarPartsInventorySystem;
class ICarPartsCatalogue;
class IToolSkinsRewards;
class IWalletService;
class ParkingSystem;
class PartsPackSystem;
class PopularitySystem;
class RewardsCollection;

class RewardSystem : public Engine::Component, public Engine::IInjectable {
public:
    static constexpr int DefaultMaxToolSkinPrice = 501;
    static constexpr int NoSkinPremium = 100;

    // Shows the popup of one payout and runs `closed` when the player has closed it.
    using PopupShower = std::function<void(const RewardPayout& payout, std::function<void()> closed)>;
    using StoryQuestStarter = std::function<void(const std::string& questId)>;

    // Every collaborator but the save manager is optional: a payout whose service is missing is
    // logged and skipped, a missing popup shower shows nothing.
    struct Collaborators {
        Persistent::IPersistentManager* Persistent = nullptr;
        IWalletService* Wallet = nullptr;
        StoryQuestStarter StartQuest;
        CarPartsInventorySystem* Inventory = nullptr;
        const ICarPartsCatalogue* CarParts = nullptr;
        PopularitySystem* Popularity = nullptr;
        IToolSkinsRewards* ToolSkins = nullptr;
        PopupShower ShowPopup;
        const RewardsCollection* Rewards = nullptr;
        PartsPackSystem* PartsPacks = nullptr;
        ParkingSystem* Parking = nullptr;
        const Core::Catalogues::PredefinedCarPaintColors* PaintColors = nullptr;
        const Core::Catalogues::CarsCollection* Cars = nullptr;
    };

    void Inject(Engine::DiContainer& container) override;
    void Construct(Collaborators collaborators) { _c = std::move(collaborators); }
    void SetMaxToolSkinPrice(int price) { _maxToolSkinPrice = price; }

    // Pays every payout in order, then marks the save dirty. Car payouts must name their car.
    void ClaimReward(const std::shared_ptr<const Reward>& reward);
    // Prepares and pays the reward at once, then shows its popups one by one; onCompleted
    // (may be empty) runs after the last popup closed.
    void ClaimRewardWithUserPopup(const std::shared_ptr<const Reward>& reward, std::function<void()> onCompleted);
    Engine::Routine Co_HandleClaimRewardWithPopups(std::shared_ptr<const Reward> reward,
                                                   std::function<void()> onCompleted);
    // A copy with every blank filled; seed -1 draws unseeded, any other seed restores the
    // generator afterwards.
    std::shared_ptr<Reward> PrepareReward(const Reward& reward, int seed);
    void EnqueueReward(const std::string& id);
    // Claims every queued reward with popups, newest first.
    Engine::Routine Co_ClaimPendingRewards();
    // True when the payout reached the game state; a payout whose data or service is missing
    // is logged and skipped. Throws NotImplementedException for an unknown payout type.
    bool HandlePayout(const RewardPayout& payout);

private:
    // Pays in order and returns the payouts paid; an unknown type stops the rest (logged).
    std::vector<RewardPayout> PayAll(const Reward& reward);
    Engine::Routine Co_ShowPopups(std::vector<RewardPayout> paid);
    void FillBlanks(RewardPayout& payout);
    bool GiveCar(const RewardPayout& payout);
    bool GiveCarPart(const RewardPayout& payout);
    bool GiveToolSkin(const RewardPayout& payout);
    bool GivePacks(const RewardPayout& payout);

    Collaborators _c;
    int _maxToolSkinPrice = DefaultMaxToolSkinPrice;
};

} // namespace Career
