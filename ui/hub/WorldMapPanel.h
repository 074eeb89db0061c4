/*
 * Holds the map's scene objects and services, and the state that governs one visit: whether pins
 * accept clicks, whether the way back is shown, and what to run on closing. SetParts supplies the
 * scene objects as Refs and Inject the services as plain pointers. Enabling leads to Refresh,
 * which resets the first two; HidePanel uses up the third.
 */
#pragma once
// The world map: a pin per garage (select an owned one, buy a new one through the purchase
// popup), the car dealer's and the auction house's cards, and the order pins (its
// WorldMapOrdersManager). DisableBack keeps it open until it is refreshed.
#include "career/garages/GarageInfo.h"
#include "core/ui/CanvasGroupFadeInOutPanel.h"
#include "engine/core/GameObject.h"
#include "engine/di/Injectable.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"

#include <functional>
#include <vector>

namespace Career {
class GarageController;
class LevelSystem;
class OwnedGaragesManager;
} // namespace Career
namespace Detailing::Tools {
class ToolsSkinsManager;
} // namespace Detailing::Tools
namespace Services {
class AnalyticsManager;
} // namespace Services
namespace Tutorial {
class TutorialController;
} // namespace Tutorial

namespace UI {

class ParticlesUI2d;
class UIManager;
class WorldMapAuctions;
class WorldMapCarDealer;
class WorldMapGarage;
class WorldMapOrdersManager;

class WorldMapPanel : public CanvasGroupFadeInOutPanel, public Engine::IInjectable {
public:
    static constexpr float OwnedIconDelay = 0.5f;
    // Also roughly how long the map stays open after a purchase, since closing waits for the
    // effect's callback.
    static constexpr float GoldRainSeconds = 1.5f;
    static constexpr int GoldRainSortingOrder = 500;

    // Single parts may be left null, and null garage entries are skipped when the pins are walked.
    struct Parts {
        std::vector<WorldMapGarage*> Garages;
        Engine::GameObject* BackRoot = nullptr;
        Engine::Button* BackButton = nullptr;
        WorldMapCarDealer* CarDealer = nullptr;
        WorldMapAuctions* Auctions = nullptr;
        WorldMapOrdersManager* Orders = nullptr;
    };

    void Inject(Engine::DiContainer& container) override;
    void SetParts(const Parts& parts);

    void Awake() override;
    void OnEnable() override;

    void Refresh();
    void DisableBack();
    // Kept until the next HidePanel, which runs it once and drops it; setting another before then
    // replaces it.
    void SetOnHideAction(std::function<void()> onHide) { _onHide = std::move(onHide); }
    void HidePanel();
    void HandleGarageClicked(const Career::GarageInfo& garage);

    // -- for tutorial steps
    Engine::Button* BackButton() const { return _backButton.get(); }
    WorldMapCarDealer* CarDealerCard() const { return _carDealer.get(); }
    WorldMapAuctions* AuctionsCard() const { return _auctions.get(); }
    const std::vector<Engine::Ref<WorldMapGarage>>& MapGarages() const { return _garages; }
    WorldMapOrdersManager* Orders() const { return _orders.get(); }
    // Stops garage pin clicks only; the back button still closes the map. Refresh resets it to
    // false, so a value set before the panel is enabled does not last.
    bool BlockInput = false;
    // False both when no back root was supplied and after DisableBack, until Refresh shows the
    // root again.
    bool BackEnabled() const { return _backRoot && _backRoot->activeSelf(); }

private:
    void HandleGarageBought(const Career::GarageInfo& garage);

    std::vector<Engine::Ref<WorldMapGarage>> _garages;
    Engine::Ref<Engine::GameObject> _backRoot;
    Engine::Ref<Engine::Button> _backButton;
    Engine::Ref<WorldMapCarDealer> _carDealer;
    Engine::Ref<WorldMapAuctions> _auctions;
    Engine::Ref<WorldMapOrdersManager> _orders;
    Career::GarageController* _garageController = nullptr;
    Career::OwnedGaragesManager* _ownedGarages = nullptr;
    Career::LevelSystem* _levelSystem = nullptr;
    ParticlesUI2d* _particles = nullptr;
    UIManager* _uiManager = nullptr;
    Services::AnalyticsManager* _analytics = nullptr;
    Tutorial::TutorialController* _tutorialController = nullptr;
    Detailing::Tools::ToolsSkinsManager* _toolsSkinsManager = nullptr;
    std::function<void()> _onHide;
    // The click handler captures this, so the subscription is a member and ends with the panel.
    Engine::ScopedSubscription _backClick;
};

} // namespace UI
