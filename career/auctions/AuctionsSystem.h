#pragma once
// The auctions as the application flow uses them: the saved progress (its level sets the car
// tier of new jobs) and the start of a sale. The houses and the offer generation join with
// the auction-house registry.
#include <string>

namespace Engine {
class DiContainer;
} // namespace Engine
namespace Persistent {
class IPersistentManager;
} // namespace Persistent

namespace Career {

class GameJob;
struct AuctionsState;

class AuctionsSystem {
public:
    void Inject(Engine::DiContainer& container);

    // Adds a state for every registered house not yet in the save.
    void Initialize();
    AuctionsState& GetAuctionsState();
    // A new sale of a parked car at that house.
    void StartNewSellSession(const GameJob& job, const std::string& auctionHouseGuid);

private:
    Persistent::IPersistentManager* _persistent = nullptr;
};

} // namespace Career
