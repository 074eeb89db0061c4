/*
 * Switches the parking screen between its two car lists and handles the ways out of it. Tab clicks
 * end in Select, which restyles the tabs, swaps the active list and calls Refresh. Which tab is
 * open is not stored separately; it is read from the active state of the list objects. Leaving
 * goes through HidePanel, which also runs the action that a caller may have left for that moment.
 */
#include "ui/hub/ParkingPanel.h"

#include "core/ui/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/UiImage.h"
#include "services/analytics/AnalyticsManager.h"
#include "tutorial/TutorialController.h"
#include "ui/hub/ParkingDeliveryCarsView.h"
#include "ui/hub/ParkingTuningCarsView.h"
#include "ui/hub/WorldMapPanel.h"
#include "ui/hub/common/PremiumPacksButton.h"
#include "ui/hub/common/PremiumShopButton.h"

namespace UI {

void ParkingPanel::Inject(Engine::DiContainer& container)
{
    _tutorialController = container.Resolve<Tutorial::TutorialController>();
    _uiManager = container.Resolve<UIManager>();
    // Analytics is optional: it may be absent, so the pointer is tested before use.
    _analytics = container.TryResolve<Services::AnalyticsManager>();
}

void ParkingPanel::Awake()
{
    // Buttons that were not supplied are skipped, and the subscriptions are kept in _clicks so
    // that they last as long as the panel.
    auto onClick = [this](Engine::Button* button, std::function<void()> action) {
        if (button) _clicks.push_back(button->onClick().Add(std::move(action)));
    };
    onClick(_parts.TuningTab.Button, [this] { ShowTuningCars(); });
    onClick(_parts.DeliveryTab.Button, [this] { ShowDeliveryCars(); });
    onClick(_parts.MapButton, [this] { OpenMap(); });
    onClick(_parts.BackButton, [this] { HidePanel(); });
}

void ParkingPanel::OnEnable()
{
    for (Engine::Button* button : {_parts.TuningTab.Button, _parts.DeliveryTab.Button, _parts.MapButton})
        if (button) button->SetInteractable(true);
    if (_analytics) _analytics->UIParkingOpen();
    ShowDeliveryCars();
    // Select returns early when the delivery list is already active, so this call is what updates
    // the content in that case.
    Refresh();
}

void ParkingPanel::StyleTab(const Tab& tab, bool active)
{
    if (tab.Label) tab.Label->SetColor(active ? _parts.ActiveTabTextColor : _parts.InactiveTabTextColor);
    if (tab.Button)
        if (auto* image = tab.Button->GetComponent<Engine::UiImage>()) image->SetSprite(active ? _parts.ActiveTabSprite : _parts.InactiveTabSprite);
}

void ParkingPanel::Select(bool delivery)
{
    // The two lists are different types, so one branch is cast to their common base to give the
    // conditional expression a single type.
    Engine::Component* chosen = delivery ? static_cast<Engine::Component*>(_parts.DeliveryCars) : _parts.TuningCars;
    Engine::Component* other = delivery ? static_cast<Engine::Component*>(_parts.TuningCars) : _parts.DeliveryCars;
    // Pressing the tab that is already open does nothing: no restyling and no rebuilding of its
    // cards.
    if (chosen && chosen->gameObject()->activeSelf()) return;
    StyleTab(delivery ? _parts.DeliveryTab : _parts.TuningTab, true);
    StyleTab(delivery ? _parts.TuningTab : _parts.DeliveryTab, false);
    // The swap comes before Refresh, which fills only lists whose objects are active.
    if (chosen) chosen->gameObject()->SetActive(true);
    if (other) other->gameObject()->SetActive(false);
    Refresh();
}

void ParkingPanel::ShowTuningCars() { Select(false); }

void ParkingPanel::ShowDeliveryCars() { Select(true); }

void ParkingPanel::Refresh()
{
    if (_parts.TuningCars && _parts.TuningCars->gameObject()->activeSelf()) _parts.TuningCars->Refresh();
    if (_parts.DeliveryCars && _parts.DeliveryCars->gameObject()->activeSelf()) _parts.DeliveryCars->Refresh();
    if (_parts.PacksButton) _parts.PacksButton->gameObject()->SetActive(_tutorialController->CanShowPacks());
    if (_parts.ShopButton) _parts.ShopButton->gameObject()->SetActive(_tutorialController->CanShowPremiumShop());
    if (_parts.BackButton) _parts.BackButton->SetInteractable(true);
}

void ParkingPanel::OpenMap()
{
    // Hiding first uses up this panel's own hide action; the map then gets a new one that brings
    // the parking back.
    HidePanel();
    if (auto* map = _uiManager->Show<WorldMapPanel>()) {
        // The manager is captured instead of this, so the callback does not rely on the panel
        // object.
        UIManager* ui = _uiManager;
        map->SetOnHideAction([ui] { ui->Show<ParkingPanel>(); });
    }
}

void ParkingPanel::HidePanel()
{
    gameObject()->SetActive(false);
    if (_onHide) {
        // Moved out and cleared before the call, so the action runs once. If it reopens the panel
        // and sets a new action, that one survives; clearing afterwards would erase it.
        std::function<void()> onHide = std::move(_onHide);
        _onHide = nullptr;
        onHide();
    }
}

} // namespace UI
