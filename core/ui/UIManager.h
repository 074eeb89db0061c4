#pragma once
// The registry of every panel. Static panels are the manager's direct children, always loaded;
// managed panels are made from their template on first need and unloaded by a periodic sweep
// once they have been hidden a while and nobody locks them. Panels are keyed by the full name
// of their class (managed ones by their registration id, which must be that name).
#include "core/ui/APanel.h"
#include "core/ui/PanelState.h"
#include "engine/core/Component.h"
#include "engine/core/TypeName.h"
#include "engine/di/Injectable.h"
#include "engine/ui/EventSystem.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {
class AudioSource;
class DiContainer;
class SignalBus;
} // namespace Engine

namespace Career {
struct RewardPayout;
} // namespace Career

namespace UI {

class RewardsPopupsManager;

class UIManager : public Engine::Component, public Engine::IInjectable {
public:
    int ExecutionOrder() const override { return -100; }
    void Inject(Engine::DiContainer& container) override;

    // -- editor-set
    void SetPanelsToRegister(std::vector<ManagedPanelRegistrationData> panels) { _panelsToRegister = std::move(panels); }
    void SetRewardsPopupsManager(RewardsPopupsManager* manager) { _rewardsPopupsManager = manager; }
    void SetCheckForAssetReleaseIntervalSeconds(float seconds) { _checkForAssetReleaseIntervalSeconds = seconds; }
    void SetPanelMaxInactiveTime(float seconds) { _panelMaxInactiveTime = seconds; }
    void SetEventSystem(Engine::EventSystem* eventSystem) { _eventSystem = eventSystem; }
    // The button-click sound (set where the audio is authored).
    void SetButtonClickedSfx(Engine::AudioSource* source);

    // -- registry
    APanel* Get(const std::string& id, bool required);
    template <typename T>
    T* Get(bool required)
    {
        return dynamic_cast<T*>(Get(Engine::TypeName<T>(), required));
    }
    APanel* Show(const std::string& id);
    template <typename T>
    T* Show()
    {
        return dynamic_cast<T*>(Show(Engine::TypeName<T>()));
    }
    void Hide(const std::string& id);
    template <typename T>
    void Hide()
    {
        Hide(Engine::TypeName<T>());
    }
    void Lock(const std::string& id);
    template <typename T>
    void Lock()
    {
        Lock(Engine::TypeName<T>());
    }
    void Unlock(const std::string& id);
    template <typename T>
    void Unlock()
    {
        Unlock(Engine::TypeName<T>());
    }
    void HideAll();

    // -- whole UI
    void SetUIVisibility(bool visible);
    bool TestRaycastHit(Engine::Vector2 screenPosition);
    void ShowRewardPopup(const Career::RewardPayout& payout, std::function<void()> completed);
    bool IsRewardPopupVisible() const;
    void PlayButtonSfx();

    // The registry entry of an id, null when not registered (for tools and tests).
    const PanelState* FindState(const std::string& id) const;

    void Awake() override;
    void Update() override;

private:
    PanelState* Find(const std::string& id);
    void Insert(const std::string& key, PanelState state);
    void RegisterStaticPanel(APanel& panel);
    void RegisterManagedPanel(const ManagedPanelRegistrationData& entry);
    void LoadPanel(PanelState& state);
    void UnloadPanel(PanelState& state);
    void SweepUnusedPanels();

    RewardsPopupsManager* _rewardsPopupsManager = nullptr;
    std::vector<ManagedPanelRegistrationData> _panelsToRegister;
    float _checkForAssetReleaseIntervalSeconds = 5.0f;
    float _panelMaxInactiveTime = 1.0f;
    Engine::EventSystem* _eventSystem = nullptr;
    Engine::Ref<Engine::AudioSource> _buttonClickedSfx;
    Engine::SignalBus* _signalBus = nullptr;
    Engine::DiContainer* _container = nullptr;
    // Insertion order is the order of every walk; panels are never removed.
    std::vector<std::pair<std::string, PanelState>> _panels;
    std::unordered_map<std::string, size_t> _index;
    std::vector<Engine::RaycastResult> _raycastResults;
    float _assetReleaseCheckTimer = 0.0f;
};

} // namespace UI
