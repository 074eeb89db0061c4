/*
 * Turns authored rewards into payments to the wallet, parking, inventory and other systems. The
 * popup path first prepares a copy whose blank ids are drawn at random, pays it in full and only
 * then shows one popup after another; ClaimReward pays the reward as it stands. Rewards can also
 * wait as ids in the saved game state until Co_ClaimPendingRewards takes them out one by one. Most
 * collaborators are optional, and a payout whose system is absent is logged and skipped while the
 * rest are still paid.
 */
#include "career/rewards/RewardSystem.h"

#include "career/inventory/CarPartsInventorySystem.h"
#include "career/inventory/ICarPartsCatalogue.h"
#include "career/jobs/GameJob.h"
#include "career/packs/PartsPackSystem.h"
#include "career/parking/ParkingSystem.h"
#include "career/popularity/PopularitySystem.h"
#include "career/rewards/IToolSkinsRewards.h"
#include "career/rewards/RewardsCollection.h"
#include "career/storyquests/StoryQuestController.h"
#include "career/wallet/IWalletService.h"
#include "core/catalogues/CarsCollection.h"
#include "core/catalogues/PredefinedCarPaintColors.h"
#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "core/ui/UIManager.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/di/DiContainer.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace Career {

namespace {

// An empty text counts as blank too, since all_of is true for an empty range. The parameter is
// unsigned char because isspace is undefined for negative values.
bool IsBlank(const std::string& text)
{
    return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c) != 0; });
}

void LogSkipped(const RewardPayout& payout, const std::string& why)
{
    Engine::Log::Error("Reward payout of type " + std::to_string(static_cast<int>(payout.PayoutType)) +
                       " skipped: " + why);
}

// The list must not be empty. Relies on Range leaving out its upper bound: three items ask for
// Range(0, 3) and need 0, 1 or 2. The result refers into the list, so it must not outlive it.
template <typename T>
const T& RandomOf(const std::vector<T>& items)
{
    return items[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(items.size())))];
}

} // namespace

void RewardSystem::Inject(Engine::DiContainer& container)
{
    Collaborators c;
    // The save is the only required collaborator, as PayAll uses it without a null test.
    c.Persistent = container.Resolve<Persistent::IPersistentManager>();
    c.Wallet = container.TryResolve<IWalletService>();
    c.Inventory = container.TryResolve<CarPartsInventorySystem>();
    c.CarParts = container.TryResolve<ICarPartsCatalogue>();
    c.Popularity = container.TryResolve<PopularitySystem>();
    c.ToolSkins = container.TryResolve<IToolSkinsRewards>();
    // Without a UI manager ShowPopup stays empty, and Co_ShowPopups then ends at once. The lambda
    // keeps a plain pointer, so the manager has to outlive this system's popups.
    if (auto* ui = container.TryResolve<UI::UIManager>())
        c.ShowPopup = [ui](const RewardPayout& payout, std::function<void()> closed) {
            ui->ShowRewardPopup(payout, std::move(closed));
        };
    c.Rewards = container.TryResolve<RewardsCollection>();
    c.PartsPacks = container.TryResolve<PartsPackSystem>();
    c.Parking = container.TryResolve<ParkingSystem>();
    c.PaintColors = container.TryResolve<Core::Catalogues::PredefinedCarPaintColors>();
    c.Cars = container.TryResolve<Core::Catalogues::CarsCollection>();
    if (auto* quests = container.TryResolve<StoryQuestController>())
        c.StartQuest = [quests](const std::string& questId) { quests->StartQuest(questId); };
    Construct(std::move(c));
}

// -- paying ----------------------------------------------------------------------------------

bool RewardSystem::HandlePayout(const RewardPayout& payout)
{
    // True means the payout was handed to its system, and PayAll lists only those for the popups.
    // The switch has no default, so a type outside the enum falls through to the throw at the end.
    switch (payout.PayoutType) {
    case ERewardPayoutType::Currencies:
        if (!_c.Wallet) {
            LogSkipped(payout, "no wallet");
            return false;
        }
        _c.Wallet->GiveGold(payout.Gold);
        _c.Wallet->GivePremium(payout.Premium);
        return true;
    case ERewardPayoutType::Car: return GiveCar(payout);
    case ERewardPayoutType::StoryQuest:
        if (!_c.StartQuest) {
            LogSkipped(payout, "story quests are not available");
            return false;
        }
        _c.StartQuest(payout.StoryQuestId);
        return true;
    case ERewardPayoutType::CarPart: return GiveCarPart(payout);
    case ERewardPayoutType::PopularityPoints:
        if (!_c.Popularity) {
            LogSkipped(payout, "no popularity system");
            return false;
        }
        _c.Popularity->AddPopularity(payout.PopularityPoints);
        return true;
    case ERewardPayoutType::ToolSkin: return GiveToolSkin(payout);
    case ERewardPayoutType::Packs: return GivePacks(payout);
    }
    throw Engine::NotImplementedException("Unhandled payout type!");
}

bool RewardSystem::GiveCar(const RewardPayout& payout)
{
    if (!_c.Parking) {
        LogSkipped(payout, "no parking");
        return false;
    }
    // Checked before a job is made, so an unknown id never takes up a parking slot.
    if (!_c.Cars || !_c.Cars->Get(payout.CarId)) {
        LogSkipped(payout, "car '" + payout.CarId + "' is not in the catalogue");
        return false;
    }
    auto job = std::make_shared<GameJob>();
    // ForceInsertCar refuses inactive jobs, and an inactive job also marks a slot as free.
    job->IsActive = true;
    job->Car.Id = payout.CarId;
    job->Car.PaintColor = payout.CarColor;
    // Forced, so a full parking still takes the car, in a fake slot if need be.
    _c.Parking->ForceInsertCar(job);
    return true;
}

bool RewardSystem::GiveCarPart(const RewardPayout& payout)
{
    if (!_c.Inventory) {
        LogSkipped(payout, "no car-parts inventory");
        return false;
    }
    std::string partId = payout.CarPartId;
    // The blank is still open when the reward was not prepared, as in ClaimReward, so a part is
    // drawn here instead. A prepared payout already names the part its popup will show.
    if (partId.empty()) {
        const CarPartEntry* part = _c.CarParts ? _c.CarParts->Random() : nullptr;
        if (!part) {
            LogSkipped(payout, "no car part to draw");
            return false;
        }
        partId = part->PartId;
    }
    _c.Inventory->AddItem(partId, 1);
    return true;
}

bool RewardSystem::GiveToolSkin(const RewardPayout& payout)
{
    if (!_c.ToolSkins) {
        LogSkipped(payout, "tool skins are not available");
        return false;
    }
    // UnlockRandom is the fallback for a reward that was not prepared; unlike the draw in
    // FillBlanks it takes no price limit.
    if (IsBlank(payout.ToolSkinId))
        _c.ToolSkins->UnlockRandom();
    else
        _c.ToolSkins->Unlock(payout.ToolSkinId);
    return true;
}

bool RewardSystem::GivePacks(const RewardPayout& payout)
{
    if (!_c.PartsPacks) {
        LogSkipped(payout, "no parts packs");
        return false;
    }
    // Counts below 1 are passed over, so zero and negative numbers never reach AddPacks.
    if (payout.CommonPacksCount >= 1) _c.PartsPacks->AddPacks(Cars::ERarity::Common, payout.CommonPacksCount);
    if (payout.RarePacksCount >= 1) _c.PartsPacks->AddPacks(Cars::ERarity::Rare, payout.RarePacksCount);
    if (payout.LegendaryPacksCount >= 1)
        _c.PartsPacks->AddPacks(Cars::ERarity::Legendary, payout.LegendaryPacksCount);
    return true;
}

// Pays in authored order and returns the payouts that went through. If the second of three has an
// unknown type, the first stays paid and the third is not tried; a payout that is merely skipped
// does not stop the ones after it.
std::vector<RewardPayout> RewardSystem::PayAll(const Reward& reward)
{
    std::vector<RewardPayout> paid;
    for (const RewardPayout& payout : reward.Payouts) {
        try {
            if (HandlePayout(payout)) paid.push_back(payout);
        } catch (const Engine::NotImplementedException& error) {
            // What was paid stays paid; the rest of this reward is dropped.
            Engine::Log::Error(std::string(error.what()) + " (reward " + reward.Id + ")");
            break;
        }
    }
    // Marked after the loop, also when it was cut short, so whatever was paid before the break
    // still reaches the save.
    _c.Persistent->SetDirty<Persistent::GameState>();
    return paid;
}

void RewardSystem::ClaimReward(const std::shared_ptr<const Reward>& reward)
{
    if (!reward) {
        Engine::Log::Error("Cannot claim reward: reward is null");
        return;
    }
    PayAll(*reward);
}

// Pays a prepared copy and calls onCompleted once the popups are closed. A null reward still leads
// to onCompleted, so a caller that waits for it can go on.
void RewardSystem::ClaimRewardWithUserPopup(const std::shared_ptr<const Reward>& reward,
                                            std::function<void()> onCompleted)
{
    if (!gameObject() || !isActiveAndEnabled()) {
        // No routine can run: pay without popups rather than not at all.
        if (reward) PayAll(*PrepareReward(*reward, -1));
        if (onCompleted) onCompleted();
        return;
    }
    StartRoutine(Co_HandleClaimRewardWithPopups(reward, std::move(onCompleted)));
}

// The parameters are taken by value because a coroutine outlives the call that starts it;
// references could dangle after the first wait.
Engine::Routine RewardSystem::Co_HandleClaimRewardWithPopups(std::shared_ptr<const Reward> reward,
                                                             std::function<void()> onCompleted)
{
    if (!reward) {
        Engine::Log::Error("Cannot claim reward: reward is null");
    } else {
        // Paid in the first step, before any wait, and marked dirty with it.
        std::vector<RewardPayout> paid = PayAll(*PrepareReward(*reward, -1));
        co_await Co_ShowPopups(std::move(paid));
    }
    if (onCompleted) onCompleted();
}

// Shows the popups strictly one at a time. The money and items are already given, so a popup that
// stays open delays only the remaining popups and the completion callback.
Engine::Routine RewardSystem::Co_ShowPopups(std::vector<RewardPayout> paid)
{
    if (paid.empty() || !_c.ShowPopup) co_return;
    Engine::WaitForSeconds delay(0.1f);
    co_await delay;
    for (const RewardPayout& payout : paid) {
        // A shared flag, because both the popup's callback and the waiting routine hold it and
        // either may be gone first. A popup that closes at once sets it before the wait starts,
        // and the wait still sees it.
        auto closed = std::make_shared<bool>(false);
        _c.ShowPopup(payout, [closed] { *closed = true; });
        Engine::WaitUntil untilClosed([closed] { return *closed; });
        co_await untilClosed;
    }
}

// -- preparing -------------------------------------------------------------------------------

std::shared_ptr<Reward> RewardSystem::PrepareReward(const Reward& reward, int seed)
{
    // Any seed but -1 makes the draws repeatable: the same seed fills the same blanks as long as
    // the catalogues and locked skins are unchanged. The global random state is put back
    // afterwards, so other users of the generator are not disturbed.
    const Engine::Random::State saved = Engine::Random::GetState();
    if (seed != -1) Engine::Random::InitState(seed);
    auto copy = reward.DeepCopy();
    // Payouts share one random stream, so their order affects what a given seed draws.
    for (RewardPayout& payout : copy->Payouts) FillBlanks(payout);
    if (seed != -1) Engine::Random::SetState(saved);
    return copy;
}

// Settles the random choices before paying, so that the payment and its popup agree on the same
// item. Authored ids are left as they are, and a blank stays blank when its catalogue is absent.
void RewardSystem::FillBlanks(RewardPayout& payout)
{
    switch (payout.PayoutType) {
    case ERewardPayoutType::CarPart:
        if (payout.CarPartId.empty() && _c.CarParts)
            if (const CarPartEntry* part = _c.CarParts->Random()) payout.CarPartId = part->PartId;
        return;
    case ERewardPayoutType::ToolSkin:
        if (payout.ToolSkinId.empty()) {
            const std::vector<std::string> candidates =
                _c.ToolSkins ? _c.ToolSkins->RandomDrawCandidates(_maxToolSkinPrice) : std::vector<std::string>{};
            if (!candidates.empty()) {
                payout.ToolSkinId = RandomOf(candidates);
            } else {
                // With no skin left to draw the payout becomes a currency one. Its Gold keeps the
                // authored value and is paid as well, since HandlePayout reads both amounts for
                // this type.
                payout.PayoutType = ERewardPayoutType::Currencies;
                payout.Premium = NoSkinPremium;
            }
        }
        return;
    case ERewardPayoutType::Car:
        if (payout.CarId.empty() && _c.Cars) {
            const Cars::CarInfo* car = nullptr;
            if (payout.DrawWithSpecificTier) {
                std::vector<const Cars::CarInfo*> ofTier;
                for (const Cars::CarInfo& info : _c.Cars->Values())
                    if (info.Tier == payout.CarTier) ofTier.push_back(&info);
                if (ofTier.empty())
                    Engine::Log::Error("There are no cars with given tier: " + std::to_string(payout.CarTier) + ".");
                else
                    car = RandomOf(ofTier);
            }
            // Serves both the draw without a tier and a tier that no car has, so a missing tier
            // still gives some car.
            if (!car) car = _c.Cars->GetRandom();
            if (car) payout.CarId = car->Id;
        }
        // Stands outside the blank test, so a car with an authored id gets a random colour too
        // unless RandomizeCarColor is false.
        if (payout.RandomizeCarColor && _c.PaintColors) payout.CarColor = _c.PaintColors->Random();
        return;
    default: return;
    }
}

// -- the queue -------------------------------------------------------------------------------

void RewardSystem::EnqueueReward(const std::string& id)
{
    if (!_c.Rewards || !_c.Rewards->Exists(id)) {
        Engine::Log::Error("Couldn't enqueue reward. Reward with given id doesn't exists: " + id);
        return;
    }
    auto state = _c.Persistent->GetInstance<Persistent::GameState>();
    // A save may hold no rewards state yet, so it is created with the first queued reward.
    if (!state->RewardsState) state->RewardsState = std::make_shared<RewardsState>();
    // Only the id is saved; the reward is looked up again when claimed. Queuing the same id twice
    // pays it twice.
    state->RewardsState->PendingRewardsIds.push_back(id);
    _c.Persistent->SetDirty<Persistent::GameState>();
}

// Claims from the end of the queue, so with "a" and "b" waiting, "b" is paid and shown first. An
// id queued while the popup of "b" is open lands behind "a" and stays for the next call, because
// the index only moves down.
Engine::Routine RewardSystem::Co_ClaimPendingRewards()
{
    auto state = _c.Persistent->GetInstance<Persistent::GameState>();
    if (!state->RewardsState || state->RewardsState->PendingRewardsIds.empty()) co_return;
    for (std::size_t i = state->RewardsState->PendingRewardsIds.size(); i-- > 0;) {
        auto& ids = state->RewardsState->PendingRewardsIds;
        // The queue may have become shorter during the wait for a popup, so the size is tested
        // again before the index is used.
        if (i >= ids.size()) continue;
        // Copied before the erase, which destroys the string in the list.
        const std::string id = ids[i];
        ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(i));
        // Checked again because a saved id can outlast its entry in the collection; such an id is
        // dropped, not kept for another try.
        if (!_c.Rewards || !_c.Rewards->Exists(id)) {
            Engine::Log::Error("Queued reward is no longer in the rewards collection, skipped: " + id);
            _c.Persistent->SetDirty<Persistent::GameState>();
            continue;
        }
        // The id leaves the queue in the same step as its payouts are paid (and marked dirty).
        co_await Co_HandleClaimRewardWithPopups(_c.Rewards->Get(id), {});
    }
    _c.Persistent->SetDirty<Persistent::GameState>();
}

} // namespace Career
