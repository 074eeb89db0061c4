/*
 * Keeps the counts of unopened parts packs, sells packs and turns an opened pack into inventory
 * parts. Counts live in the saved PartsPacksState reached through State(); each change marks the
 * GameState dirty and fires an update signal. Opening runs from OpenPack to DrawParts, which picks
 * from GetPartsPool, the catalogue filtered by rarity and by the cars unlocked at the current
 * tier. GetPackStarsRange reads that same pool, so the range it reports matches what a draw can
 * give. Construct or Inject must come first.
 */
#include "career/packs/PartsPackSystem.h"

#include "career/analytics/ICareerAnalytics.h"
#include "career/auctions/CarsTier.h"
#include "career/inventory/CarPartsInventorySystem.h"
#include "career/jobs/GameJob.h"
#include "career/packs/PartsPacksState.h"
#include "career/parking/ParkingSystem.h"
#include "career/wallet/IWalletService.h"
#include "core/catalogues/CarsCollection.h"
#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "core/signals/GameSignals.h"
#include "engine/assets/JsonResource.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"

#include <algorithm>
#include <memory>

namespace Career {

namespace {

// The list must not be empty, and the index relies on Range leaving out its upper bound.
const CarPartEntry& RandomOf(const std::vector<const CarPartEntry*>& parts)
{
    return *parts[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(parts.size())))];
}

} // namespace

PartsPackSystem::Settings PartsPackSystem::LoadSettings()
{
    return Engine::LoadJsonResource<Settings>(ResourceName);
}

void PartsPackSystem::Inject(Engine::DiContainer& container)
{
    Collaborators c;
    c.Persistent = container.Resolve<Persistent::IPersistentManager>();
    c.Wallet = container.Resolve<IWalletService>();
    c.Cars = container.Resolve<Core::Catalogues::CarsCollection>();
    // The part catalogue and the opening sequence join when they are built.
    c.CarParts = container.TryResolve<ICarPartsCatalogue>();
    c.SignalBus = container.Resolve<Engine::SignalBus>();
    c.Inventory = container.Resolve<CarPartsInventorySystem>();
    c.Analytics = container.TryResolve<ICareerAnalytics>();
    c.Parking = container.Resolve<ParkingSystem>();
    Construct(std::move(c));
}

PartsPacksState& PartsPackSystem::State() { return _state.Get(*_c.Persistent, &Persistent::GameState::PartsPacks); }

int PartsPackSystem::GetPacksCount(Cars::ERarity rarity)
{
    return State().GetPacksCount(rarity);
}

int PartsPackSystem::GetTotalPacksCount()
{
    const PartsPacksState& state = State();
    return state.CommonPacksCount + state.RarePacksCount + state.LegendaryPacksCount;
}

void PartsPackSystem::AddPacks(Cars::ERarity rarity, int amount)
{
    // Throws on a negative amount before the save is marked or the signal fires.
    State().AddPacks(rarity, amount);
    _c.Persistent->SetDirty<Persistent::GameState>();
    _c.SignalBus->TryFire(Core::Signals::PartsPackUpdateSignal{});
}

void PartsPackSystem::Buy(Cars::ERarity rarity)
{
    int price = 0;
    // An unsellable rarity throws here, before the wallet is touched.
    switch (rarity) {
    case Cars::ERarity::Legendary: price = _settings.LegendaryPackPremiumPrice; break;
    case Cars::ERarity::Rare: price = _settings.RarePackPremiumPrice; break;
    default: throw Engine::NotImplementedException("You cannot buy pack with given rarity: " + Cars::ToString(rarity));
    }
    // A negative price would pay the player for the pack.
    if (price < 0) {
        Engine::Log::Error("Parts pack price is negative: " + std::to_string(price));
        return;
    }
    // The pack is added only after the wallet accepts the payment; a refusal leaves the counts as
    // they were.
    if (!_c.Wallet->MakeTransaction(0, price)) return;
    AddPacks(rarity, 1);
    if (_c.Analytics) _c.Analytics->PartsPackBought(rarity);
}

bool PartsPackSystem::OpenPack(Cars::ERarity rarity, std::function<void()> callback)
{
    if (GetPacksCount(rarity) <= 0) return false;
    // Drawn before the pack is taken out, so an empty pool keeps the pack.
    std::vector<CarPartEntry> parts = DrawParts(rarity);
    if (parts.empty()) return false;
    State().TakeOne(rarity);
    _c.Persistent->SetDirty<Persistent::GameState>();
    // The parts enter the inventory before the opening sequence starts, so the player's gain does
    // not depend on it reaching its end.
    for (const CarPartEntry& part : parts) _c.Inventory->AddItem(part.PartId, 1);
    // The callback is handed to the sequence or run right here, not both. The signals below do not
    // wait for the sequence to finish.
    if (_c.Opening)
        _c.Opening(rarity, parts, std::move(callback));
    else if (callback)
        callback();
    _c.SignalBus->TryFire(Core::Signals::PartsPackUpdateSignal{});
    _c.SignalBus->TryFire(Core::Signals::PartsPackOpenSignal(rarity));
    return true;
}

// Removes a pack without drawing or granting parts, unlike OpenPack. Returns false and fires
// nothing when there is none.
bool PartsPackSystem::Consume(Cars::ERarity rarity)
{
    if (GetPacksCount(rarity) <= 0) return false;
    State().TakeOne(rarity);
    _c.Persistent->SetDirty<Persistent::GameState>();
    _c.SignalBus->TryFire(Core::Signals::PartsPackUpdateSignal{});
    return true;
}

std::vector<std::string> PartsPackSystem::UnlockedCarIds()
{
    std::vector<std::string> ids;
    // Without a car catalogue no car counts as unlocked, which leaves only parts with no target
    // car in the pool.
    if (!_c.Cars) return ids;
    const int tier = CurrentCarsTier(*_c.Persistent->GetInstance<Persistent::GameState>());
    for (const Cars::CarInfo& car : _c.Cars->Values())
        if (car.Tier <= tier) ids.push_back(car.Id);
    return ids;
}

std::vector<CarPartEntry> PartsPackSystem::GetPartsPool(Cars::ERarity rarity)
{
    std::vector<CarPartEntry> pool;
    if (!_c.CarParts) return pool;
    const std::vector<std::string> unlocked = UnlockedCarIds();
    for (const CarPartEntry& part : _c.CarParts->AllParts()) {
        if (part.Rarity != rarity) continue;
        // A part with no target car fits whatever is unlocked.
        if (part.TargetCarId.empty() || std::ranges::find(unlocked, part.TargetCarId) != unlocked.end())
            pool.push_back(part);
    }
    return pool;
}

// Draws in two passes and changes neither the pack counts nor the inventory. The first pass tries
// one part for each parked car up to the pack's size, the second fills the rest at random. For a
// pack of 4 with two parked cars, only one of which has a matching part, that gives 1 + 3 parts.
std::vector<CarPartEntry> PartsPackSystem::DrawParts(Cars::ERarity rarity)
{
    Engine::Log::Info("PAYOUT FOR: " + Cars::ToString(rarity));
    int maxParts = 0;
    switch (rarity) {
    case Cars::ERarity::Common: maxParts = _settings.CommonPackPartsAmount; break;
    case Cars::ERarity::Rare: maxParts = _settings.RarePackPartsAmount; break;
    case Cars::ERarity::Legendary: maxParts = _settings.LegendaryPackPartsAmount; break;
    default: throw Engine::ArgumentOutOfRangeException("rarity");
    }
    const std::vector<CarPartEntry> pool = GetPartsPool(rarity);
    std::vector<CarPartEntry> payout;
    if (pool.empty()) {
        Engine::Log::Error("No " + Cars::ToString(rarity) + " part fits an unlocked car: the pack has nothing to draw");
        return payout;
    }

    std::vector<std::string> parkedIds;
    if (_c.Parking)
        for (const auto& job : _c.Parking->GetActiveJobs()) parkedIds.push_back(job->Car.Id);
    // Points into pool, which stays unchanged until the function returns; payout takes copies.
    std::vector<const CarPartEntry*> candidates;
    // At most one turn per part in the pack: with 6 parked cars and a size of 3, only the first 3
    // are tried. Raising a negative size to 0 keeps the cast from turning it into a huge count.
    const std::size_t parkedCount = std::min(parkedIds.size(), static_cast<std::size_t>(std::max(maxParts, 0)));
    for (std::size_t i = 0; i < parkedCount; ++i) {
        candidates.clear();
        for (const CarPartEntry& part : pool)
            if (part.TargetCarId == parkedIds[i]) candidates.push_back(&part);
        // A car without a matching part still uses up its turn; no later car moves up to replace
        // it.
        if (candidates.empty()) continue;
        const CarPartEntry& part = RandomOf(candidates);
        payout.push_back(part);
        Engine::Log::Info("<color=white>PART FOR: " + parkedIds[i] + ", partid: " + part.PartId + "</color>");
    }

    while (static_cast<int>(payout.size()) < maxParts) {
        // The category is drawn before the part, so a category with few parts comes up as readily
        // as a large one. The same part may be drawn more than once.
        const int category = Engine::Random::Range(0, CarPartCategoriesCount);
        candidates.clear();
        for (const CarPartEntry& part : pool)
            if (part.Category == category) candidates.push_back(&part);
        // Falling back to the whole pool, known to be non-empty, guarantees that each round adds a
        // part and the loop ends.
        if (candidates.empty())
            for (const CarPartEntry& part : pool) candidates.push_back(&part);
        payout.push_back(RandomOf(candidates));
    }
    return payout;
}

std::pair<int, int> PartsPackSystem::GetPackStarsRange(Cars::ERarity rarity)
{
    const std::vector<CarPartEntry> pool = GetPartsPool(rarity);
    if (pool.empty()) return {0, 0};
    // Dereferencing the two results needs a non-empty pool, hence the early return.
    const auto [min, max] = std::ranges::minmax_element(pool, {}, &CarPartEntry::Stars);
    return {min->Stars, max->Stars};
}

} // namespace Career
