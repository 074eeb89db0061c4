/*
 * Connects the bar's buttons to the screens they open and keeps their state in step with the
 * tutorial and the selected job. Awake wires the clicks from the parts, so SetParts has to come
 * before it, and Inject has to come before OnEnable, which uses the systems without testing them.
 * Refresh is the full update: it opens up the buttons after the tutorial, corrects the special
 * ones, then puts the locks for awaited screens on top. Between OnEnable and OnDisable two signals
 * keep the bar current.
 */
#include "ui/hub/MainPanel.h"

#include "career/jobs/GameJob.h"
#include "career/jobs/GameJobsSystem.h"
#include "core/signals/GameSignals.h"
#include "core/ui/CollectionsPanel.h"
#include "core/ui/UIManager.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"
#include "tutorial/TutorialController.h"
#include "ui/gameplay/PremiumShopPanel.h"
#include "ui/gameplay/ToolsPanel.h"
#include "ui/hub/ContractsPanel.h"
#include "ui/hub/ParkingPanel.h"
#include "ui/hub/StudioPanel.h"
#include "ui/hub/WorldMapPanel.h"
#include "ui/hub/common/PremiumPacksButton.h"

namespace UI {

void MainPanel::Inject(Engine::DiContainer& container)
{
    _uiManager = container.Resolve<UIManager>();
    _tutorialController = container.Resolve<Tutorial::TutorialController>();
    _gameJobsSystem = container.Resolve<Career::GameJobsSystem>();
    _signalBus = container.Resolve<Engine::SignalBus>();
}

void MainPanel::SetParts(const Parts& parts) { _parts = parts; }

// The enum value is the index into the parts array, so the two must keep the same order: Map is 4
// and gives Buttons[4], while a value of 6 throws. An empty slot gives null, which callers have to
// test.
MainPanelButton* MainPanel::GetButton(EMainPanelButton button) const
{
    const int index = static_cast<int>(button);
    if (index < 0 || index >= ButtonsCount) throw Engine::ArgumentOutOfRangeException("button");
    return _parts.Buttons[static_cast<size_t>(index)];
}

void MainPanel::OpenScreen(const std::string& panelId, bool hideBar)
{
    if (hideBar) _uiManager->Hide<MainPanel>();
    APanel* screen = _uiManager->Show(panelId);
    UIManager* ui = _uiManager;
    // Holds the manager and not this panel, since it runs later, when the opened screen hides.
    auto showBar = [ui] { ui->Show<MainPanel>(); };
    // Show returns the base panel type, so the concrete type has to be found before the callback
    // can be set. A null screen fails all three casts and nothing is set; a screen of another type
    // gets no callback here.
    if (auto* map = dynamic_cast<WorldMapPanel*>(screen)) map->SetOnHideAction(showBar);
    else if (auto* parking = dynamic_cast<ParkingPanel*>(screen)) parking->SetOnHideAction(showBar);
    else if (auto* collections = dynamic_cast<CollectionsPanel*>(screen)) collections->SetHideAction(showBar);
}

void MainPanel::Awake()
{
    // The id and the flag are copied into the handler, because it outlives this call. A slot
    // without a button is skipped.
    auto wire = [this](EMainPanelButton which, std::string panelId, bool hideBar) {
        if (MainPanelButton* button = GetButton(which))
            _subscriptions.push_back(button->OnClick().Add([this, panelId, hideBar] { OpenScreen(panelId, hideBar); }));
    };
    // The detailing button gets no click handler here. Collections is the one screen opened with
    // the bar left in place.
    wire(EMainPanelButton::Map, Engine::TypeName<WorldMapPanel>(), true);
    wire(EMainPanelButton::Studio, Engine::TypeName<StudioPanel>(), true);
    wire(EMainPanelButton::Tools, Engine::TypeName<ToolsPanel>(), true);
    wire(EMainPanelButton::Parking, Engine::TypeName<ParkingPanel>(), true);
    wire(EMainPanelButton::Collections, Engine::TypeName<CollectionsPanel>(), false);
    if (MainPanelButton* map = MapButton()) {
        // The tip belongs to the map button, so it goes when the button slides away and is worked
        // out again when it returns.
        _subscriptions.push_back(map->OnShow().Add([this] { UpdateNoJobSelectedTip(); }));
        _subscriptions.push_back(map->OnHide().Add([this] {
            if (_parts.NoJobSelectedTip) _parts.NoJobSelectedTip->SetActive(false);
        }));
    }
    if (_parts.ShopButton)
        _subscriptions.push_back(_parts.ShopButton->onClick().Add([this] { _uiManager->Show<PremiumShopPanel>(); }));
    if (_parts.ContractsButton)
        _subscriptions.push_back(_parts.ContractsButton->onClick().Add([this] { OpenScreen(Engine::TypeName<ContractsPanel>(), true); }));
}

void MainPanel::OnEnable()
{
    // Signals sent while the panel was disabled did not reach it, so the state is read afresh
    // before listening starts.
    UpdateNoJobSelectedTip();
    Refresh();
    _signalBus->Subscribe<Core::Signals::GameJobSelectedSignal>(this, &MainPanel::HandleGameJobSelected);
    _signalBus->Subscribe<Core::Signals::TutorialCompletedSignal>(this, &MainPanel::Refresh);
}

void MainPanel::OnDisable()
{
    // Must mirror the subscriptions in OnEnable, or a disabled panel would go on handling signals,
    // and enabling it again would add the handlers a second time.
    _signalBus->Unsubscribe<Core::Signals::GameJobSelectedSignal>(this, &MainPanel::HandleGameJobSelected);
    _signalBus->Unsubscribe<Core::Signals::TutorialCompletedSignal>(this, &MainPanel::Refresh);
}

void MainPanel::Refresh()
{
    const bool completed = _tutorialController->IsTutorialCompleted();
    // Until the tutorial is completed, the visibility, lock and grey of the six buttons are not
    // reset here, so that a refresh does not undo what a tutorial step has set.
    if (completed) {
        SetButtonsVisibility(true);
        SetButtonsInteractable(true);
        SetButtonsGrayscale(false);
    }
    if (_parts.OrdersTip) _parts.OrdersTip->SetActive(completed);
    // Has to follow SetButtonsVisibility, which shows the detailing, packs and shop buttons along
    // with the rest; the lines from here on hide again those that should not be seen.
    if (MainPanelButton* detailing = DetailingButton()) {
        if (_gameJobsSystem->IsJobSelected()) detailing->Show(false);
        else detailing->Hide(false);
    }
    if (_parts.PacksButton) _parts.PacksButton->gameObject()->SetActive(_tutorialController->CanShowPacks());
    if (_parts.ShopButton) _parts.ShopButton->gameObject()->SetActive(_tutorialController->CanShowPremiumShop() && !_parts.ShopAwaitingScreen);
    if (_parts.ContractsButton)
        _parts.ContractsButton->gameObject()->SetActive(_tutorialController->CanShowContracts() && !_parts.ContractsAwaitingScreen);
    // Comes after the buttons were made interactable and coloured above, as those calls would undo
    // its locks. The tip comes last because it reads whether the map button ended up interactable.
    ApplyAwaitingScreens();
    UpdateNoJobSelectedTip();
}

void MainPanel::ApplyAwaitingScreens()
{
    for (int i = 0; i < ButtonsCount; ++i) {
        MainPanelButton* button = _parts.Buttons[static_cast<size_t>(i)];
        const bool awaiting = _parts.AwaitingScreen[static_cast<size_t>(i)];
        // The badge is set for every slot, on or off, but a button is touched only if its screen
        // is awaited. The others keep the state they had.
        if (Engine::GameObject* badge = _parts.LockBadges[static_cast<size_t>(i)]) badge->SetActive(awaiting);
        if (!button || !awaiting) continue;
        button->SetGrayscale(true);
        button->SetInteractable(false);
    }
}

void MainPanel::UpdateNoJobSelectedTip()
{
    if (!_parts.NoJobSelectedTip) return;
    MainPanelButton* map = MapButton();
    // The tip asks the player to use the map, so it stays hidden while the map button is missing
    // or locked, even with the tutorial completed and no job selected.
    const bool mapInteractable = map && map->Button() && map->Button()->interactable();
    _parts.NoJobSelectedTip->SetActive(_tutorialController->IsTutorialCompleted() && !_gameJobsSystem->IsJobSelected() && mapInteractable);
}

void MainPanel::SetButtonsInteractable(bool interactable)
{
    // Passing true also unlocks buttons that await their screen, which is why Refresh applies
    // those locks afterwards.
    for (MainPanelButton* button : _parts.Buttons)
        if (button) button->SetInteractable(interactable);
    if (_parts.ShopButton) _parts.ShopButton->SetInteractable(interactable);
    if (_parts.PacksButton && _parts.PacksButton->Button()) _parts.PacksButton->Button()->SetInteractable(interactable);
}

void MainPanel::SetButtonsVisibility(bool visible)
{
    // Show and Hide raise the button's events, so the map button's turn also updates the tip, with
    // the lock state of that moment. Refresh works the tip out again at its end.
    for (MainPanelButton* button : _parts.Buttons) {
        if (!button) continue;
        if (visible) button->Show(false);
        else button->Hide(false);
    }
    if (_parts.ShopButton) _parts.ShopButton->gameObject()->SetActive(visible);
    if (_parts.PacksButton) _parts.PacksButton->gameObject()->SetActive(visible);
}

void MainPanel::SetButtonsGrayscale(bool grey)
{
    // Covers the six sliding buttons only; the shop, packs and contracts buttons keep their look.
    for (MainPanelButton* button : _parts.Buttons)
        if (button) button->SetGrayscale(grey);
}

void MainPanel::HandleGameJobSelected(const Core::Signals::GameJobSelectedSignal& signal)
{
    MainPanelButton* detailing = DetailingButton();
    if (!detailing) return;
    // Slides with animation, as the change happens in front of the player, where Refresh places
    // the button at once. A null or inactive job hides it.
    if (signal.Job && signal.Job->IsActive) detailing->Show(true);
    else detailing->Hide(true);
    UpdateNoJobSelectedTip();
}

} // namespace UI
