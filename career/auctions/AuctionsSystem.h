#pragma once
// The auctions: the ladder of houses with their saved progress (the furthest unlocked house
// is the auction level, which sets the car tier of new jobs), the sale of a parked car with
// its three offers, and each house's ranking against computer players.
#include "career/auctions/AcceptOfferResult.h"
#include "career/auctions/AuctionHousePlayer.h"
#include "engine/core/Guid.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class DiContainer;
} // namespace Engine
namespace Persistent {
class IPersistentManager;
} // namespace Persistent
namespace Services {
class AnalyticsManager;
} // namespace Services

namespace Career {

class AuctionHouseDescription;
class AuctionsHousesRegistry;
class FakeNamesGenerator;
class GameJob;
class ITransactionManager;
class IWalletService;
class ParkingSystem;
class PopularitySystem;
class Reward;
class RewardSystem;
class ScriptableAuctionOffersGenerator;
struct AuctionHouseState;
struct AuctionSellSession;
struct AuctionsState;

class AuctionsSystem {
public:
    struct Collaborators {
        Persistent::IPersistentManager* Persistent = nullptr;
        PopularitySystem* Popularity = nullptr;
        const AuctionsHousesRegistry* Houses = nullptr;
        ParkingSystem* Parking = nullptr;
        ITransactionManager* Transactions = nullptr;
        IWalletService* Wallet = nullptr;
        ScriptableAuctionOffersGenerator* Offers = nullptr;
        RewardSystem* Rewards = nullptr;
        const FakeNamesGenerator* Names = nullptr;
        Services::AnalyticsManager* Analytics = nullptr; // optional
    };

    void Inject(Engine::DiContainer& container);
    void Construct(const Collaborators& collaborators) { _c = collaborators; }

    // -- houses
    // Adds a state, with its leaderboard seed, for every registry house the save lacks.
    void Initialize();
    AuctionsState& GetAuctionsState();
    // False (logged) for a guid the registry does not know.
    bool IsUnlocked(const Engine::Guid& house);
    bool IsAvailable(const Engine::Guid& house);
    AuctionHouseState* GetAuctionHouseState(const Engine::Guid& house);
    AuctionHouseState* GetCurrentAuctionHouseState();
    bool IsRewardAvailable();
    // The first completed house's reward, prepared, marked claimed; null when none.
    std::shared_ptr<Reward> PopReward();

    // -- the sale
    // Refused (logged) for an inactive job, a house the registry does not know or a car that
    // is not parked.
    void StartNewSellSession(const GameJob& job, const std::string& auctionHouseGuid);
    void SetCarPrepared(int bonus);
    AuctionSellSession& GetSellSession();
    void AcceptSellOffer(int offerIndex, std::function<void(AcceptOfferResult)> callback);

    // -- rankings
    // -1 (logged) for a guid the registry does not know.
    int GetPlayerPositionInLeaderboards(const Engine::Guid& house, int score);
    int GetPlayerPositionInCurrentLeaderboard();
    // The window of the ranking around the player, by position; empty for an unknown guid.
    std::vector<AuctionHousePlayer> GetAuctionHousePlayers(const Engine::Guid& house, int maxPlayers, int localPlayerScore);

private:
    // Null (logged) for a guid the registry does not know.
    std::shared_ptr<AuctionHouseDescription> Describe(const Engine::Guid& house, const char* action);
    const std::vector<AuctionHousePlayer>* Bots(const AuctionHouseDescription& house);
    bool RedrawOffers(AuctionSellSession& session);
    void RecordSale(const std::string& houseGuid, int stars);
    void Payout(int offerIndex);
    void OnAcceptCompleted(bool paid);

    Collaborators _c;
    int _acceptingOfferIndex = -1;
    std::function<void(AcceptOfferResult)> _acceptOfferCallback;
    std::map<Engine::Guid, std::vector<AuctionHousePlayer>> _cachedBots;
};

} // namespace Career
