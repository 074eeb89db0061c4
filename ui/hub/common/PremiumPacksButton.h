#pragma once
// Opens the parts-packs screen; its badge shows while the player holds unopened packs. Until
// that screen is part of the game the button stays hidden.
#include "engine/core/GameObject.h"
#include "ui/hub/common/ANavigationButton.h"

namespace Career {
class PartsPackSystem;
} // namespace Career
namespace Engine {
class SignalBus;
} // namespace Engine
namespace Services {
class AnalyticsManager;
} // namespace Services

namespace UI {

class UIManager;

class PremiumPacksButton : public ANavigationButton {
public:
    static constexpr const char* PanelId = "UI::PartsPacksPanel";

    void Inject(Engine::DiContainer& container) override;
    void SetBadge(Engine::GameObject* badge) { _badge = badge; }
    void OnEnable() override;
    void OnDisable() override;
    void Click() override;

    // Whether the screen it opens is registered.
    bool HasScreen() const;

private:
    void RefreshBadge();

    Engine::Ref<Engine::GameObject> _badge;
    UIManager* _uiManager = nullptr;
    Career::PartsPackSystem* _partsPackSystem = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    Services::AnalyticsManager* _analytics = nullptr;
};

} // namespace UI
