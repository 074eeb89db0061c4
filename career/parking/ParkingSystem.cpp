/*
 * Keeps the player's cars in a list of real and fake slots, and pays finished jobs either at once
 * or after a timed wait in a second list. Both lists live in the saved ParkingState, and methods
 * that change them mark the game state dirty. Initialize tops up the real slots at start-up, and
 * UpgradeParking adds one for a price. PushDelivery queues a job with an end time, which the claim
 * methods compare with the clock before paying through the claimer, removing the slot and firing
 * signals. Inject or Construct must come before any other call.
 */
#include "career/parking/ParkingSystem.h"

#include "career/analytics/ICareerAnalytics.h"
#include "career/jobs/GameJob.h"
#include "career/parking/GameJobDeliveryRewardClaimer.h"
#include "career/parking/GameJobDeliverySettings.h"
#include "career/parking/ParkingSettings.h"
#include "career/parking/ParkingState.h"
#include "career/wallet/IWalletService.h"
#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "core/signals/GameSignals.h"
#include "engine/core/Clock.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"

namespace Career {

namespace {

// Starting capacity of the two reused lists, not a limit: with more deliveries due the vectors
// simply grow.
constexpr std::size_t ClaimAllCapacity = 32;

// An empty slot normally holds an inactive job rather than null; the null test covers a slot that
// lost its job.
bool HoldsCar(const ParkingSlot& slot)
{
    return slot.Job && slot.Job->IsActive;
}

// Matches by Guid alone and ignores IsActive, unlike HoldsCar, so a queued delivery is found
// whatever its job's active flag says.
bool HoldsJob(const ParkingSlot& slot, std::string_view guid)
{
    return slot.Job && slot.Job->Guid == guid;
}

// Start and end times are stored as these ticks, so every comparison with them has to use this
// same clock.
std::int64_t LocalTicksNow()
{
    return Engine::Clock::Now().Ticks();
}

} // namespace

void ParkingSystem::Inject(Engine::DiContainer& container)
{
    Collaborators c;
    c.Persistent = container.Resolve<Persistent::IPersistentManager>();
    c.Settings = container.Resolve<ParkingSettings>();
    c.Wallet = container.Resolve<IWalletService>();
    c.SignalBus = container.Resolve<Engine::SignalBus>();
    c.Claimer = container.Resolve<GameJobDeliveryRewardClaimer>();
    c.DeliverySettings = container.Resolve<GameJobDeliverySettings>();
    // The one collaborator that may be absent, which is why each use of Analytics tests it for
    // null first.
    c.Analytics = container.TryResolve<ICareerAnalytics>();
    Construct(c);
}

ParkingState& ParkingSystem::State() { return _state.Get(*_c.Persistent, &Persistent::GameState::Parking); }

// Dereferences an optional, so ParkingState::Validate must have filled it first; the same holds
// for DeliverySlots.
std::vector<ParkingSlot>& ParkingSystem::Slots()
{
    return *State().Slots;
}

std::vector<ParkingSlot>& ParkingSystem::DeliverySlots()
{
    return *State().DeliverySlots;
}

// Counts only real slots, because a fake one disappears with its car. With StartingSlots 1 and
// Upgrades 2 the target is 3, so a save with one real and one fake slot gains two. Surplus real
// slots are kept, and a second call adds nothing.
void ParkingSystem::Initialize()
{
    ParkingState& state = State();
    const int wanted = _c.Settings->StartingSlots + std::max(state.Upgrades, 0);
    int real = 0;
    for (const ParkingSlot& slot : *state.Slots)
        if (!slot.FakeSlot) ++real;
    for (; real < wanted; ++real) state.Slots->emplace_back();
    _c.Persistent->SetDirty<Persistent::GameState>();
}

bool ParkingSystem::CanUpgradeParking()
{
    const int upgrades = State().Upgrades;
    // Upgrades doubles as the index of the next price, so both ends are checked before
    // GetUpgradePrice casts it to an unsigned index.
    return upgrades >= 0 && upgrades < static_cast<int>(_c.Settings->SlotsPrices.size());
}

int ParkingSystem::GetUpgradePrice()
{
    // With prices 100, 200, 300 and one upgrade bought the answer is 200; with three bought it is
    // -1.
    return CanUpgradeParking() ? _c.Settings->SlotsPrices[static_cast<std::size_t>(State().Upgrades)] : -1;
}

EUpgradeParkingResult ParkingSystem::UpgradeParking()
{
    if (!CanUpgradeParking()) return EUpgradeParkingResult::MaxLevel;
    const int price = GetUpgradePrice();
    // A negative price would pay the player for the slot.
    if (price < 0) {
        Engine::Log::Error("Parking slot price is negative: " + std::to_string(price));
        return EUpgradeParkingResult::MaxLevel;
    }
    // Charged before anything changes, so a refused payment leaves the slots and the upgrade count
    // as they were.
    if (!_c.Wallet->MakeTransaction(0, price)) return EUpgradeParkingResult::NoPremium;
    ParkingState& state = State();
    // The count and the slot list must grow together: Initialize derives the wanted number of real
    // slots from Upgrades, and the next price is read at the new count.
    ++state.Upgrades;
    state.Slots->emplace_back();
    _c.Persistent->SetDirty<Persistent::GameState>();
    return EUpgradeParkingResult::Success;
}

bool ParkingSystem::HasFreeSlot()
{
    for (const ParkingSlot& slot : Slots())
        if (!HoldsCar(slot)) return true;
    return false;
}

// Fills the first slot without a car and returns false when there is none. Callers have to check
// the job first: an inactive one would leave the slot still counting as free.
bool ParkingSystem::InsertIntoFreeSlotNoCheck(const std::shared_ptr<GameJob>& job)
{
    for (ParkingSlot& slot : Slots()) {
        if (HoldsCar(slot)) continue;
        slot.Job = job;
        _c.Persistent->SetDirty<Persistent::GameState>();
        return true;
    }
    return false;
}

bool ParkingSystem::InsertIntoFreeSlot(const std::shared_ptr<GameJob>& job)
{
    if (!job || !job->IsActive) {
        Engine::Log::Error("cannot push inactive job!");
        return false;
    }
    return InsertIntoFreeSlotNoCheck(job);
}

void ParkingSystem::ForceInsertCar(const std::shared_ptr<GameJob>& job)
{
    if (!job || !job->IsActive) {
        Engine::Log::Error("cannot push inactive job!");
        return;
    }
    // A fake slot is only the fallback, so a free slot is used up before the list grows.
    if (InsertIntoFreeSlotNoCheck(job)) return;
    ParkingSlot fake;
    fake.Job = job;
    fake.FakeSlot = true;
    Slots().push_back(std::move(fake));
    _c.Persistent->SetDirty<Persistent::GameState>();
}

// Empties real slots but erases fake ones, so the parking shrinks back once an extra car leaves.
// Every active match is removed, not just the first, and an unknown guid leaves the save
// untouched.
void ParkingSystem::Remove(std::string_view guid)
{
    auto& slots = Slots();
    bool matched = false;
    // Walking from the end keeps the remaining indices valid when a fake slot is erased.
    for (std::size_t i = slots.size(); i-- > 0;) {
        ParkingSlot& slot = slots[i];
        if (!HoldsCar(slot) || slot.Job->Guid != guid) continue;
        matched = true;
        if (slot.FakeSlot)
            slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(i));
        else
            slot.Job = std::make_shared<GameJob>();
    }
    if (matched) _c.Persistent->SetDirty<Persistent::GameState>();
}

std::shared_ptr<GameJob> ParkingSystem::GetGameJob(std::string_view guid)
{
    for (const ParkingSlot& slot : Slots())
        if (HoldsJob(slot, guid)) return slot.Job;
    return nullptr;
}

std::vector<std::shared_ptr<GameJob>> ParkingSystem::GetActiveJobs()
{
    std::vector<std::shared_ptr<GameJob>> jobs;
    for (const ParkingSlot& slot : Slots())
        if (HoldsCar(slot)) jobs.push_back(slot.Job);
    return jobs;
}

// Either pays the job now or queues it, depending on the duration configured for the chosen
// option. The job is not taken out of the parking here; that is left to Remove.
void ParkingSystem::PushDelivery(const std::shared_ptr<GameJob>& job, EJobPriceType delivery)
{
    if (!job) {
        Engine::Log::Error("Cannot deliver a null job");
        return;
    }
    if (_c.Analytics) {
        switch (delivery) {
        case EJobPriceType::Video: _c.Analytics->DeliveryPushedRewardedVideo(); break;
        case EJobPriceType::Premium: _c.Analytics->DeliveryPushedPremium(); break;
        case EJobPriceType::Gold: _c.Analytics->DeliveryPushedFree(); break;
        }
    }
    const DeliverySettings& settings = _c.DeliverySettings->Get(delivery);
    if (settings.DurationInSeconds == 0) {
        _c.Claimer->Claim(*job, settings);
        // Paid at once: the save must record it even when the job paid no gold.
        _c.Persistent->SetDirty<Persistent::GameState>();
        _c.SignalBus->Fire(Core::Signals::GameJobDeliveredSignal(job));
        return;
    }
    auto& deliveries = DeliverySlots();
    // A job already in the queue is ignored, so pushing it again neither restarts its timer nor
    // pays it twice.
    for (const ParkingSlot& slot : deliveries)
        if (HoldsJob(slot, job->Guid)) return;
    const std::int64_t now = LocalTicksNow();
    ParkingSlot slot;
    slot.Job = job;
    slot.FakeSlot = false;
    slot.DeliveryStartTime = now;
    // The end time is fixed at this moment, so a later change of the configured duration does not
    // move deliveries already queued.
    slot.DeliveryEndTime = now + Engine::TimeSpan::FromSeconds(settings.DurationInSeconds).Ticks();
    slot.DeliveryType = delivery;
    deliveries.push_back(std::move(slot));
    _c.Persistent->SetDirty<Persistent::GameState>();
}

bool ParkingSystem::CanFinishAnyDelivery()
{
    const std::int64_t now = LocalTicksNow();
    // A delivery is due from the very tick of its end time, the same boundary that ClaimDelivery
    // and ClaimReadyAll use.
    for (const ParkingSlot& slot : DeliverySlots())
        if (slot.Job && slot.DeliveryEndTime <= now) return true;
    return false;
}

// The type comes from the save, so it is checked here before Get, which would throw on an unknown
// value and leave the delivery unclaimable.
const DeliverySettings& ParkingSystem::SettingsOfSavedDelivery(EJobPriceType type) const
{
    switch (type) {
    case EJobPriceType::Gold:
    case EJobPriceType::Premium:
    case EJobPriceType::Video: return _c.DeliverySettings->Get(type);
    }
    Engine::Log::Error("Saved delivery of unknown type " + std::to_string(static_cast<int>(type)) +
                       " is claimed as a free delivery");
    return _c.DeliverySettings->Free;
}

// Pays and removes one delivery with this guid. Returns false when none matches or, without force,
// when it is not due yet; nothing changes then.
bool ParkingSystem::ClaimDelivery(std::string_view guid, bool force)
{
    auto& deliveries = DeliverySlots();
    const std::int64_t now = LocalTicksNow();
    for (std::size_t i = deliveries.size(); i-- > 0;) {
        const ParkingSlot& slot = deliveries[i];
        if (!HoldsJob(slot, guid)) continue;
        if (!force && slot.DeliveryEndTime > now) continue;
        // Holds its own reference to the job, because the slot is erased before the signal that
        // carries the job is fired.
        const std::shared_ptr<GameJob> job = slot.Job;
        // Paid first, then taken off the queue, and both reach the save together.
        _c.Claimer->Claim(*job, SettingsOfSavedDelivery(slot.DeliveryType));
        deliveries.erase(deliveries.begin() + static_cast<std::ptrdiff_t>(i));
        _c.Persistent->SetDirty<Persistent::GameState>();
        _c.SignalBus->Fire(Core::Signals::GameJobDeliveredSignal(job));
        if (_c.Analytics) {
            if (force)
                _c.Analytics->DeliverySpeedUp();
            else
                _c.Analytics->DeliveryClaim();
        }
        return true;
    }
    return false;
}

bool ParkingSystem::TryClaimRewardDelivery(std::string_view guid)
{
    return ClaimDelivery(guid, false);
}

bool ParkingSystem::ForceClaimRewardDelivery(std::string_view guid)
{
    return ClaimDelivery(guid, true);
}

// Pays all due deliveries in one batch. With two due slots, one of them without a job, one job is
// paid, both slots are erased, and one delivered signal is followed by the signal for the whole
// batch.
void ParkingSystem::ClaimReadyAll()
{
    if (_claimAllJobs.capacity() < ClaimAllCapacity) {
        _claimAllJobs.reserve(ClaimAllCapacity);
        _claimAllIndices.reserve(ClaimAllCapacity);
    }
    // Clearing keeps the reserved capacity, so repeated calls need no new allocation until a batch
    // outgrows it.
    _claimAllJobs.clear();
    _claimAllIndices.clear();
    auto& deliveries = DeliverySlots();
    const std::int64_t now = LocalTicksNow();
    // Collected first and taken off the queue only after the gold was paid.
    for (std::size_t i = deliveries.size(); i-- > 0;) {
        if (deliveries[i].DeliveryEndTime > now) continue;
        // A broken save's slot without a car pays nothing; it goes, or it would stay due for ever.
        if (deliveries[i].Job) _claimAllJobs.push_back(deliveries[i].Job);
        _claimAllIndices.push_back(i);
    }
    if (_claimAllJobs.size() < _claimAllIndices.size())
        Engine::Log::Error("Delivery slots without a job dropped: " +
                           std::to_string(_claimAllIndices.size() - _claimAllJobs.size()));
    if (_claimAllIndices.empty()) return;
    const bool anyJob = !_claimAllJobs.empty();
    if (anyJob) {
        if (_c.Analytics) _c.Analytics->DeliveryClaimAll();
        _c.Claimer->ClaimAll(_claimAllJobs);
    }
    // The indices are descending, so each erase leaves the next one valid.
    for (std::size_t i : _claimAllIndices) deliveries.erase(deliveries.begin() + static_cast<std::ptrdiff_t>(i));
    _c.Persistent->SetDirty<Persistent::GameState>();
    // Dropping only broken slots changes the save but delivers nothing, so no signal is fired.
    if (!anyJob) return;
    // Fired after the erase and the dirty mark, so handlers already see the queue without these
    // deliveries.
    for (const auto& job : _claimAllJobs) _c.SignalBus->Fire(Core::Signals::GameJobDeliveredSignal(job));
    _c.SignalBus->Fire(Core::Signals::DeliveredAllGameJobsSignal{});
}

} // namespace Career
