#pragma once
// The hub's bottom bar: six sliding buttons (detailing, studio, tools, parking, map,
// collections) that open the hub's screens, the parts-packs, shop and contracts buttons, and
// two tips. During the tutorial its steps hide, grey and lock the buttons; once it is completed
// the bar shows everything. A button whose screen is not part of the game yet stays greyed and
// locked (its lock badge shown), and the shop and contracts buttons stay hidden.
#include "core/ui/APanel.h"
#include "engine/di/Injectable.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "ui/hub/MainPanelButton.h"

#include <array>

namespace Career {
class GameJobsSystem;
} // namespace Career
namespace Core::Signals {
class GameJobSelectedSignal;
} // namespace Core::Signals
namespace Engine {
class SignalBus;
} // namespace Engine
namespace Tutorial {
class TutorialController;
} // namespace Tutorial

namespace UI {

class PremiumPacksButton;
class UIManager;

enum class EMainPanelButton { DetailingButton = 0, Studio = 1, Tools = 2, Parking = 3, Map = 4, Collections = 5 };

class MainPanel : public APanel, public Engine::IInjectable {
public:
    static constexpr int ButtonsCount = 6;

    struct Parts {
        std::array<MainPanelButton*, ButtonsCount> Buttons{};
        // Buttons whose screens are still stand-ins: greyed and locked whatever the tutorial says.
        std::array<bool, ButtonsCount> AwaitingScreen{};
        std::array<Engine::GameObject*, ButtonsCount> LockBadges{};
        Engine::Button* ShopButton = nullptr;
        bool ShopAwaitingScreen = false;
        PremiumPacksButton* PacksButton = nullptr;
        Engine::Button* ContractsButton = nullptr;
        bool ContractsAwaitingScreen = false;
        Engine::GameObject* OrdersTip = nullptr;
        Engine::GameObject* NoJobSelectedTip = nullptr;
    };

    void Inject(Engine::DiContainer& container) override;
    void SetParts(const Parts& parts);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Refresh();
    MainPanelButton* GetButton(EMainPanelButton button) const;
    void SetButtonsInteractable(bool interactable);
    void SetButtonsVisibility(bool visible);
    void SetButtonsGrayscale(bool grey);

    // -- for tutorial steps and the hub state
    MainPanelButton* DetailingButton() const { return GetButton(EMainPanelButton::DetailingButton); }
    MainPanelButton* StudioButtom() const { return GetButton(EMainPanelButton::Studio); }
    MainPanelButton* ToolsButton() const { return GetButton(EMainPanelButton::Tools); }
    MainPanelButton* ParkingButton() const { return GetButton(EMainPanelButton::Parking); }
    MainPanelButton* MapButton() const { return GetButton(EMainPanelButton::Map); }
    MainPanelButton* CollectionsButton() const { return GetButton(EMainPanelButton::Collections); }
    Engine::Button* ShopButton() const { return _parts.ShopButton; }
    PremiumPacksButton* PacksButton() const { return _parts.PacksButton; }
    Engine::Button* ContractsButton() const { return _parts.ContractsButton; }
    const Parts& parts() const { return _parts; }

private:
    void OpenScreen(const std::string& panelId, bool hideBar);
    void UpdateNoJobSelectedTip();
    void ApplyAwaitingScreens();
    void HandleGameJobSelected(const Core::Signals::GameJobSelectedSignal& signal);

    Parts _parts;
    UIManager* _uiManager = nullptr;
    Tutorial::TutorialController* _tutorialController = nullptr;
    Career::GameJobsSystem* _gameJobsSystem = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    std::vector<Engine::ScopedSubscription> _subscriptions;
};

} // namespace UI
