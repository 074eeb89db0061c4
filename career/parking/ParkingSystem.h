#pragma once
// The player's parking (owned cars as active jobs in real or fake slots, extra slots bought for
// premium) and the timed delivery queue of finished jobs, on local-clock ticks.
#include "career/jobs/EJobPriceType.h"
#include "career/parking/EUpgradeParkingResult.h"
#include "core/save/GameSubState.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class DiContainer;
class SignalBus;
} // namespace Engine
namespace Persistent {
class IPersistentManager;
}

namespace Career {

class ICareerAnalytics;
class GameJob;
class GameJobDeliveryRewardClaimer;
class IWalletService;
struct DeliverySettings;
struct GameJobDeliverySettings;
struct ParkingSettings;
struct ParkingSlot;
struct ParkingState;

class ParkingSystem {
public:
    struct Collaborators {
        Persistent::IPersistentManager* Persistent = nullptr;
        const ParkingSettings* Settings = nullptr;
        IWalletService* Wallet = nullptr;
        Engine::SignalBus* SignalBus = nullptr;
        GameJobDeliveryRewardClaimer* Claimer = nullptr;
        const GameJobDeliverySettings* DeliverySettings = nullptr;
        ICareerAnalytics* Analytics = nullptr; // optional
    };

    void Inject(Engine::DiContainer& container);
    void Construct(const Collaborators& collaborators) { _c = collaborators; }

    // -- slots
    // Start-up: real slots up to StartingSlots + Upgrades.
    void Initialize();
    bool CanUpgradeParking();
    // -1 when no slot is left to buy.
    int GetUpgradePrice();
    EUpgradeParkingResult UpgradeParking();
    bool HasFreeSlot();
    bool InsertIntoFreeSlot(const std::shared_ptr<GameJob>& job);
    // With no free slot the car goes into a fake slot appended for it.
    void ForceInsertCar(const std::shared_ptr<GameJob>& job);
    void Remove(std::string_view guid);
    std::shared_ptr<GameJob> GetGameJob(std::string_view guid);
    // The owned cars, in slot order.
    std::vector<std::shared_ptr<GameJob>> GetActiveJobs();

    // -- deliveries
    // Throws ArgumentOutOfRangeException("jobPriceType") outside the enum, before any change.
    void PushDelivery(const std::shared_ptr<GameJob>& job, EJobPriceType delivery);
    bool CanFinishAnyDelivery();
    bool TryClaimRewardDelivery(std::string_view guid);
    // Speed-up: claims whatever the end time; the caller has charged the player already.
    bool ForceClaimRewardDelivery(std::string_view guid);
    void ClaimReadyAll();

private:
    ParkingState& State();
    std::vector<ParkingSlot>& Slots();
    std::vector<ParkingSlot>& DeliverySlots();
    bool InsertIntoFreeSlotNoCheck(const std::shared_ptr<GameJob>& job);
    bool ClaimDelivery(std::string_view guid, bool force);
    // A saved delivery type outside the enum is paid as the free option (logged).
    const DeliverySettings& SettingsOfSavedDelivery(EJobPriceType type) const;

    Collaborators _c;
    Persistent::GameSubState<ParkingState> _state;
    // Reused by ClaimReadyAll instead of a new list per call.
    std::vector<std::shared_ptr<GameJob>> _claimAllJobs;
    std::vector<std::size_t> _claimAllIndices;
};

} // namespace Career
