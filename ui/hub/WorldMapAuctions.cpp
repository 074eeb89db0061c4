#include "ui/hub/WorldMapAuctions.h"

#include "career/auctions/AuctionsState.h"
#include "career/auctions/AuctionsSystem.h"
#include "core/ui/UIManager.h"

#include <string>

namespace UI {

void WorldMapAuctions::OnEnable()
{
    if (!_auctionsSystem) return;
    Career::AuctionsState& state = _auctionsSystem->GetAuctionsState();
    const int house = state.CurrentActionHouse;
    const int stars = house >= 0 && house < static_cast<int>(state.AuctionHoues.size()) ? state.AuctionHoues[static_cast<size_t>(house)].CollectedStars : 0;
    if (_starsLabel) _starsLabel->SetText(std::to_string(stars));
    // The leaderboards that rank the player are not part of the game yet.
    if (_rankingLabel) _rankingLabel->SetText("-");
}

void WorldMapAuctions::Click() { _uiManager->Show(PanelId); }

} // namespace UI
