#pragma once
// The car dealer's card: the auction house's level, and a click that opens the dealer.
#include "ui/hub/AWorldMapCard.h"

namespace UI {

class WorldMapCarDealer : public AWorldMapCard {
public:
    static constexpr const char* PanelId = "UI::CarDealerPanel";

    void SetLevelLabel(Engine::Label* label) { _levelLabel = label; }
    void OnEnable() override;
    bool AllowClick = true;

protected:
    void Click() override;

private:
    Engine::Ref<Engine::Label> _levelLabel;
};

} // namespace UI
