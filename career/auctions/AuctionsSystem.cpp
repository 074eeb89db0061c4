#include "career/auctions/AuctionsSystem.h"

#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "engine/di/DiContainer.h"

namespace Career {

void AuctionsSystem::Inject(Engine::DiContainer& container)
{
    _persistent = container.Resolve<Persistent::IPersistentManager>();
}

void AuctionsSystem::Initialize() { GetAuctionsState(); }

AuctionsState& AuctionsSystem::GetAuctionsState()
{
    auto game = _persistent->GetInstance<Persistent::GameState>();
    if (!game->Auctions) game->Auctions = std::make_shared<AuctionsState>();
    return *game->Auctions;
}

void AuctionsSystem::StartNewSellSession(const GameJob& job, const std::string& auctionHouseGuid)
{
    AuctionSellSession session;
    session.AuctionHouseGuid = auctionHouseGuid;
    session.ParkingJobGuid = job.Guid;
    GetAuctionsState().SellSession = session;
    _persistent->SetDirty<Persistent::GameState>();
}

} // namespace Career
