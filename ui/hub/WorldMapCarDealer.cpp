/*
 * Fills the level label from the auctions state when enabled and opens the dealer panel on click;
 * AllowClick can block the click, but the next OnEnable switches it back on.
 */
#include "ui/hub/WorldMapCarDealer.h"

#include "career/auctions/AuctionsState.h"
#include "career/auctions/AuctionsSystem.h"
#include "core/localization/LabelLocalizationUtils.h"
#include "core/ui/LabelTextTarget.h"
#include "core/ui/UIManager.h"

namespace UI {

void WorldMapCarDealer::OnEnable()
{
    if (_levelLabel && _auctionsSystem) {
        LabelTextTarget target(*_levelLabel);
        Localization::LabelLocalizationUtils::FormatLocalizedText(target, "playerlevel_text", _auctionsSystem->GetAuctionsState().Level());
    }
    AllowClick = true;
}

void WorldMapCarDealer::Click()
{
    if (AllowClick) _uiManager->Show(PanelId);
}

} // namespace UI
