#pragma once
// The auction house's card: the stars collected at the current house and the player's rank.
#include "ui/hub/AWorldMapCard.h"

namespace UI {

class WorldMapAuctions : public AWorldMapCard {
public:
    static constexpr const char* PanelId = "UI::AuctionsPanel";

    void SetLabels(Engine::Label* ranking, Engine::Label* stars)
    {
        _rankingLabel = ranking;
        _starsLabel = stars;
    }
    void OnEnable() override;

protected:
    void Click() override;

private:
    Engine::Ref<Engine::Label> _rankingLabel;
    Engine::Ref<Engine::Label> _starsLabel;
};

} // namespace UI
