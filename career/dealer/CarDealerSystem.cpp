/*
 * Draws the dealer's offers into the save and turns paid offers into parked jobs. Initialize has
 * to run before a draw, since GenerateJobs picks only from the pool built there. The offers and
 * the time of the draw live in the saved state behind State(), while the pool exists in memory
 * only. Buy and BuyReroll start a transaction and leave the rest to its completion handler, so the
 * outcome reaches the caller through the callback, not through a return value.
 */
#include "career/dealer/CarDealerSystem.h"

#include "career/dealer/CarDealerSettings.h"
#include "career/dealer/CarDealerState.h"
#include "career/jobs/GameJob.h"
#include "career/parking/ParkingSystem.h"
#include "career/wallet/ITransactionManager.h"
#include "career/wallet/IWalletService.h"
#include "core/catalogues/CarsCollection.h"
#include "core/catalogues/PredefinedCarPaintColors.h"
#include "core/ravkit/utils/ListExtensions.h"
#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "core/signals/GameSignals.h"
#include "engine/core/Clock.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"
#include "services/analytics/AnalyticsManager.h"

#include <algorithm>

namespace Career {

void CarDealerSystem::Inject(Engine::DiContainer& container)
{
    Collaborators c;
    c.Persistent = container.Resolve<Persistent::IPersistentManager>();
    c.Colors = container.Resolve<Core::Catalogues::PredefinedCarPaintColors>();
    c.Cars = container.Resolve<Core::Catalogues::CarsCollection>();
    c.Settings = container.Resolve<CarDealerSettings>();
    c.Transactions = container.Resolve<ITransactionManager>();
    c.Wallet = container.Resolve<IWalletService>();
    c.Parking = container.Resolve<ParkingSystem>();
    c.Analytics = container.TryResolve<Services::AnalyticsManager>();
    c.SignalBus = container.Resolve<Engine::SignalBus>();
    Construct(c);
}

// Creates the state on first use. A new one has no offers and a LastRerollTicks of 0, so the next
// Refresh draws.
CarDealerState& CarDealerSystem::State()
{
    auto game = _c.Persistent->GetInstance<Persistent::GameState>();
    if (!game->CarDealer) game->CarDealer = std::make_shared<CarDealerState>();
    return *game->CarDealer;
}

void CarDealerSystem::Initialize()
{
    // Emptied first, so that a second Initialize does not list cars twice and skew the draw. The
    // pool keeps addresses of catalogue entries, which must stay in place for as long as offers
    // are drawn.
    _pool.clear();
    for (const Cars::CarInfo& car : _c.Cars->Values())
        if (!car.ExcludeFromDealer) _pool.push_back(&car);
    Refresh();
}

void CarDealerSystem::Refresh()
{
    if (IsDue()) GenerateJobs();
}

bool CarDealerSystem::IsDue() { return Engine::Clock::Now().Ticks() >= GetNextRerollDateTime().Ticks(); }

Engine::DateTime CarDealerSystem::GetNextRerollDateTime()
{
    // A saved time outside the calendar is due at once.
    const std::int64_t ticks = std::clamp<std::int64_t>(State().LastRerollTicks, 0, Engine::DateTime::MaxTicks);
    const Engine::DateTime last(ticks, Engine::DateTimeKind::Local);
    // With the default 86400 seconds, a draw at 15:00 makes the next one due at 15:00 the day
    // after.
    const Engine::TimeSpan interval = Engine::TimeSpan::FromSeconds(_c.Settings->RerollIntervalSeconds);
    return Engine::DateTime::MaxValue() - last < interval ? Engine::DateTime::MaxValue() : last + interval;
}

Engine::TimeSpan CarDealerSystem::TimeLeftToReroll()
{
    const Engine::TimeSpan left = GetNextRerollDateTime() - Engine::Clock::Now();
    return left > Engine::TimeSpan::Zero() ? left : Engine::TimeSpan::Zero();
}

// The vector is a copy, but its pointers lead to the saved jobs themselves, which is how Buy can
// switch off the listed offer it is given.
std::vector<std::shared_ptr<GameJob>> CarDealerSystem::GetAvailableGameJobs() { return State().Parking; }

int CarDealerSystem::AvailableCarsToBuy()
{
    const auto& offers = State().Parking;
    return static_cast<int>(std::count_if(offers.begin(), offers.end(), [](const auto& job) { return job && job->IsActive; }));
}

int CarDealerSystem::GetRerollPremiumPrice() const { return _c.Settings->RerollPremiumPrice; }

// The index is the position in the lookup tables, not in Parking: 0, 1 and 2 cost 25, 50 and 75
// premium. It must stay below MaxCarsCount.
std::shared_ptr<GameJob> CarDealerSystem::MakeOffer(const Cars::CarInfo& car, int index)
{
    auto job = std::make_shared<GameJob>();
    job->IsActive = true;
    job->IsRandomGenerated = true;
    job->Car.Id = car.Id;
    job->Car.PaintColor = _c.Colors->RandomFromQueue();
    job->Tuning.Enable = true;
    job->PriceType = EJobPriceType::Premium;
    job->PriceGold = 0;
    job->PricePremium = PremiumCostLookup[static_cast<std::size_t>(index)];
    return job;
}

// Replaces the whole list, bought offers included. A tier without cars is logged and left out:
// with no car of tier 2 the list holds two offers, at 25 and 75.
void CarDealerSystem::GenerateJobs()
{
    CarDealerState& state = State();
    state.Parking.clear();
    for (int i = 0; i < MaxCarsCount; ++i) {
        std::vector<const Cars::CarInfo*> tier;
        for (const Cars::CarInfo* car : _pool)
            if (car->Tier == TiersLookup[static_cast<std::size_t>(i)]) tier.push_back(car);
        if (tier.empty()) {
            Engine::Log::Error("Car dealer has no car of tier " + std::to_string(TiersLookup[static_cast<std::size_t>(i)]));
            continue;
        }
        state.Parking.push_back(MakeOffer(*Ravkit::Modules::Utils::ListExtensions::RandomItem(tier), i));
    }
    // Stamped even when a tier was left out, so the gap stays until the next draw. A paid reroll
    // passes here too and starts the interval anew.
    state.LastRerollTicks = Engine::Clock::Now().Ticks();
    _c.Persistent->SetDirty<Persistent::GameState>();
    // Fired last, so listeners find the new offers and the new time in place.
    _c.SignalBus->Fire(Core::Signals::CarDealerRerolledSignal());
}

void CarDealerSystem::Buy(const std::shared_ptr<GameJob>& acceptedJob, std::function<void(BuyCarResult)> callback)
{
    // Holds its own copy of the callback, because the completion handler keeps using it after Buy
    // has returned.
    auto answer = [callback](ETransactionResult result, std::shared_ptr<GameJob> job) {
        if (callback) callback({result, std::move(job)});
    };
    if (!acceptedJob) {
        Engine::Log::Error("Cannot buy a car: no offer");
        answer(ETransactionResult::Error, nullptr);
        return;
    }
    if (!_c.Parking->HasFreeSlot()) {
        answer(ETransactionResult::NoParkingSlots, nullptr);
        return;
    }
    // Taken once and captured by value, so a refund gives back the same price that was charged.
    const PriceInfo price = acceptedJob->GetPriceInfo();
    std::shared_ptr<TransactionHandle> handle = _c.Transactions->MakeTransaction(price);
    // The captured shared pointer keeps the offer alive if a reroll clears Parking during the
    // payment. The system itself is captured as a plain pointer and must outlive a pending
    // payment.
    handle->OnCompleted = [this, acceptedJob, price, answer](TransactionHandle& ended) {
        if (ended.TransactionStatus != ETransactionStatus::Succeed) {
            answer(ETransactionResult::NotEnoughCurrency, nullptr);
            return;
        }
        // The parked job is a deep copy with a Guid of its own, so switching off the offer below
        // leaves the bought car untouched.
        std::shared_ptr<GameJob> copy = acceptedJob->DeepCopy();
        copy->Guid = Engine::Guid::NewGuid().ToString();
        // Another purchase may have taken the last slot while this one was being paid.
        if (!_c.Parking->HasFreeSlot() || !_c.Parking->InsertIntoFreeSlot(copy)) {
            Engine::Log::Warning("Car dealer: no parking slot left for " + copy->Car.Id + " when its payment completed; refunded");
            _c.Wallet->Give(price);
            answer(ETransactionResult::NoParkingSlots, nullptr);
            return;
        }
        acceptedJob->IsActive = false;
        if (_c.Analytics) {
            if (copy->PriceType == EJobPriceType::Premium) _c.Analytics->CarPurchasedPremium();
            if (copy->PriceType == EJobPriceType::Gold) _c.Analytics->CarPurchasedGold();
        }
        answer(ETransactionResult::Purchased, copy);
    };
}

void CarDealerSystem::BuyReroll(std::function<void(bool)> callback)
{
    std::shared_ptr<TransactionHandle> handle =
        _c.Transactions->MakeTransaction({ECurrencyType::Premium, _c.Settings->RerollPremiumPrice});
    handle->OnCompleted = [this, callback](TransactionHandle& ended) {
        const bool paid = ended.TransactionStatus == ETransactionStatus::Succeed;
        // Drawn before the callback runs, so the caller can read the new offers from it. An unpaid
        // reroll changes neither the offers nor the time.
        if (paid) GenerateJobs();
        if (callback) callback(paid);
    };
}

} // namespace Career
