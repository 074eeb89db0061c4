/*
 * Declares the parking screen with its two tabs, their lists and the buttons around them. SetParts
 * and Inject must run before Awake and OnEnable, which use the widgets and services. The public
 * methods serve both the panel's own click handlers and outside callers, while the getters hand
 * out the widgets themselves.
 */
#pragma once
// The parking screen: a tab of the cars the player owns (each can go to tuning) and a tab of
// the finished jobs whose cars are being delivered. It always opens on the delivery tab and
// closes by deactivating itself.
#include "core/ui/CanvasGroupFadeInOutPanel.h"
#include "engine/core/Color.h"
#include "engine/di/Injectable.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <functional>
#include <memory>

namespace Services {
class AnalyticsManager;
} // namespace Services
namespace Tutorial {
class TutorialController;
} // namespace Tutorial

namespace UI {

class ParkingDeliveryCarsView;
class ParkingTuningCarsView;
class PremiumPacksButton;
class PremiumShopButton;
class UIManager;

class ParkingPanel : public CanvasGroupFadeInOutPanel, public Engine::IInjectable {
public:
    // Pairs a tab's button with its text so that both are styled in one step; either may be null.
    struct Tab {
        Engine::Button* Button = nullptr;
        Engine::Label* Label = nullptr;
    };
    // Non-owning pointers, apart from the shared sprites. Missing widgets are skipped, so a panel
    // can be built with just some of them.
    struct Parts {
        ParkingTuningCarsView* TuningCars = nullptr;
        ParkingDeliveryCarsView* DeliveryCars = nullptr;
        Engine::Button* BackButton = nullptr;
        Tab TuningTab;
        Tab DeliveryTab;
        std::shared_ptr<Engine::Sprite> ActiveTabSprite;
        std::shared_ptr<Engine::Sprite> InactiveTabSprite;
        // Both text colours start as white, so the tabs differ in text colour only after these are
        // set.
        Engine::Color ActiveTabTextColor = Engine::Color::white();
        Engine::Color InactiveTabTextColor = Engine::Color::white();
        PremiumPacksButton* PacksButton = nullptr;
        PremiumShopButton* ShopButton = nullptr;
        Engine::Button* MapButton = nullptr;
    };

    void Inject(Engine::DiContainer& container) override;
    void SetParts(const Parts& parts) { _parts = parts; }

    void Awake() override;
    void OnEnable() override;

    void ShowTuningCars();
    void ShowDeliveryCars();
    // Rebuilds the visible list and sets the packs and shop buttons by what the tutorial allows;
    // call it after either may have changed.
    void Refresh();
    void OpenMap();
    void HidePanel();
    // Holds one action for one closing: a second call replaces the first, and the action is
    // dropped once it has run. It is started by HidePanel alone, so deactivating the object
    // directly leaves it waiting.
    void SetOnHideAction(std::function<void()> onHide) { _onHide = std::move(onHide); }

    // -- for tutorial steps
    ParkingTuningCarsView* TuningCarsView() const { return _parts.TuningCars; }
    ParkingDeliveryCarsView* DeliveryCarsView() const { return _parts.DeliveryCars; }
    Engine::Button* BackButton() const { return _parts.BackButton; }
    Engine::Button* TuningCarsTabButton() const { return _parts.TuningTab.Button; }
    Engine::Button* DeliveryCarsTabButton() const { return _parts.DeliveryTab.Button; }
    PremiumPacksButton* PacksButton() const { return _parts.PacksButton; }
    PremiumShopButton* ShopButton() const { return _parts.ShopButton; }
    Engine::Button* DeliveryMapButton() const { return _parts.MapButton; }

private:
    // True picks the delivery list, false the tuning list.
    void Select(bool delivery);
    void StyleTab(const Tab& tab, bool active);

    Parts _parts;
    Tutorial::TutorialController* _tutorialController = nullptr;
    UIManager* _uiManager = nullptr;
    // Null when the container has no analytics manager.
    Services::AnalyticsManager* _analytics = nullptr;
    std::function<void()> _onHide;
    // Filled once in Awake and kept while the panel is inactive, so reopening it does not
    // subscribe the buttons again.
    std::vector<Engine::ScopedSubscription> _clicks;
};

} // namespace UI
