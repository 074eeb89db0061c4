#pragma once
// The daily car dealer: three offers, one car of each tier for premium currency, drawn again
// every RerollIntervalSeconds of the local clock or at once for RerollPremiumPrice. A bought
// car goes into the parking as a tuning job of its own; the offer stays listed, inactive.
#include "career/dealer/BuyCarResult.h"
#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace Cars {
struct CarInfo;
} // namespace Cars
namespace Core::Catalogues {
class CarsCollection;
class PredefinedCarPaintColors;
} // namespace Core::Catalogues
namespace Engine {
class DiContainer;
class SignalBus;
} // namespace Engine
namespace Persistent {
class IPersistentManager;
} // namespace Persistent
namespace Services {
class AnalyticsManager;
} // namespace Services

namespace Career {

class GameJob;
class ITransactionManager;
class IWalletService;
class ParkingSystem;
struct CarDealerSettings;
struct CarDealerState;

class CarDealerSystem {
public:
    static constexpr int MaxCarsCount = 3;
    static constexpr std::array<int, MaxCarsCount> TiersLookup{1, 2, 3};
    static constexpr std::array<int, MaxCarsCount> PremiumCostLookup{25, 50, 75};

    struct Collaborators {
        Persistent::IPersistentManager* Persistent = nullptr;
        Core::Catalogues::PredefinedCarPaintColors* Colors = nullptr;
        const Core::Catalogues::CarsCollection* Cars = nullptr;
        const CarDealerSettings* Settings = nullptr;
        ITransactionManager* Transactions = nullptr;
        IWalletService* Wallet = nullptr; // refunds a purchase whose car finds no slot
        ParkingSystem* Parking = nullptr;
        Services::AnalyticsManager* Analytics = nullptr; // optional
        Engine::SignalBus* SignalBus = nullptr;
    };

    void Inject(Engine::DiContainer& container);
    void Construct(const Collaborators& collaborators) { _c = collaborators; }

    // Builds the car pool, then draws when due.
    void Initialize();
    // Draws when due.
    void Refresh();
    Engine::DateTime GetNextRerollDateTime();
    // Zero once a draw is due.
    Engine::TimeSpan TimeLeftToReroll();
    // The saved offers, bought ones included.
    std::vector<std::shared_ptr<GameJob>> GetAvailableGameJobs();
    int AvailableCarsToBuy();
    int MaxCars() const { return MaxCarsCount; }
    // Pays the offer's premium price and parks a copy of it. Refused at once without a free
    // parking slot; a car that finds no slot when the payment completes is refunded.
    void Buy(const std::shared_ptr<GameJob>& acceptedJob, std::function<void(BuyCarResult)> callback);
    // Pays RerollPremiumPrice and draws anew; the callback gets whether it was paid.
    void BuyReroll(std::function<void(bool)> callback);
    int GetRerollPremiumPrice() const;

private:
    CarDealerState& State();
    bool IsDue();
    void GenerateJobs();
    std::shared_ptr<GameJob> MakeOffer(const Cars::CarInfo& car, int index);

    Collaborators _c;
    std::vector<const Cars::CarInfo*> _pool;
};

} // namespace Career
