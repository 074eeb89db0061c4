/*
 * Keeps panels in a vector, with a map from id to position, and drives their loading, showing,
 * hiding and unloading. Awake fills the registry; afterwards entries only change state, so
 * pointers into the vector stay valid. Showing goes through Get, which builds a managed panel on
 * demand, while hiding never builds one. Update runs a timed sweep that destroys managed instances
 * but keeps their entries and templates, so a later request can build them again.
 */
#include "core/ui/UIManager.h"

#include "core/signals/GameSignals.h"
#include "core/ui/rewards/RewardsPopupsManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Canvas.h"

namespace UI {

using Core::Signals::PanelHideSignal;
using Core::Signals::PanelShowSignal;

void UIManager::Inject(Engine::DiContainer& container)
{
    _signalBus = container.Resolve<Engine::SignalBus>();
    _container = &container;
}

void UIManager::Awake()
{
    // Only direct children are looked at, and a child without a panel component is skipped.
    for (int i = 0; i < gameObject()->childCount(); ++i)
        if (auto* panel = gameObject()->GetChild(i)->GetComponent<APanel>())
            RegisterStaticPanel(*panel);
    // Static panels are registered first, so a managed entry with the same key is the one
    // rejected.
    for (const auto& entry : _panelsToRegister)
        RegisterManagedPanel(entry);
    // No managed panel is loaded yet, so this affects just the static ones left active in the
    // scene.
    HideAll();
}

void UIManager::Update()
{
    // The timer starts at zero, so the first update already sweeps.
    _assetReleaseCheckTimer -= Engine::Time::deltaTime();
    if (_assetReleaseCheckTimer > 0.0f)
        return;
    _assetReleaseCheckTimer = _checkForAssetReleaseIntervalSeconds;
    SweepUnusedPanels();
}

void UIManager::SweepUnusedPanels()
{
    const float now = Engine::Time::time();
    for (auto& [id, state] : _panels) {
        if (state.IsStatic || !state.IsLoaded || state.LockCount > 0)
            continue;
        // The first shown managed panel ends the walk; the ones after it wait for a later sweep.
        if (state.Instance && state.Instance->gameObject()->activeSelf())
            break;
        // With a limit of 1 second and sweeps every 5, a panel hidden at 10.0 survives a sweep at
        // 10.5 and goes at the next one, near 15.5.
        if (now - state.HideTime > _panelMaxInactiveTime)
            UnloadPanel(state);
    }
}

PanelState* UIManager::Find(const std::string& id)
{
    auto it = _index.find(id);
    // The map stores a position rather than a pointer, because the vector may move its entries
    // while it grows.
    return it == _index.end() ? nullptr : &_panels[it->second].second;
}

const PanelState* UIManager::FindState(const std::string& id) const
{
    auto it = _index.find(id);
    return it == _index.end() ? nullptr : &_panels[it->second].second;
}

void UIManager::Insert(const std::string& key, PanelState state)
{
    // The size before the append is the position the new entry will get, so this must come first.
    _index.emplace(key, _panels.size());
    _panels.emplace_back(key, std::move(state));
}

void UIManager::RegisterStaticPanel(APanel& panel)
{
    // typeid on a reference to a polymorphic object gives its actual class, not APanel, so each
    // panel class gets its own key and a second child of the same class is refused.
    const std::string key = Engine::TypeName(typeid(panel));
    if (_index.count(key)) {
        Engine::Log::Error(Engine::Format("Panel of type({0}) is already registered!", key));
        return;
    }
    PanelState state;
    state.IsStatic = true;
    state.IsLoaded = true;
    state.Instance = &panel;
    Insert(key, std::move(state));
}

void UIManager::RegisterManagedPanel(const ManagedPanelRegistrationData& entry)
{
    if (_index.count(entry.Id)) {
        Engine::Log::Error("Panel with id " + entry.Id + " is already registered!");
        return;
    }
    PanelState state;
    state.AssetReference = entry.PanelAsset;
    Insert(entry.Id, std::move(state));
}

APanel* UIManager::Get(const std::string& id, bool required)
{
    PanelState* state = Find(id);
    if (!state) {
        Engine::Log::Error("Couldn't find panel of id: " + id);
        return nullptr;
    }
    // With required false, an unloaded panel yields null and stays unloaded; this lets Hide ask
    // without creating anything.
    if (!state->IsLoaded) {
        if (!required)
            return nullptr;
        LoadPanel(*state);
    }
    // Still null if the load failed, so callers have to check the result even when they required
    // the panel.
    return state->Instance.get();
}

void UIManager::LoadPanel(PanelState& state)
{
    if (state.IsStatic) {
        Engine::Log::Error("Static Panel cannot be loaded!");
        return;
    }
    if (state.IsLoaded)
        return;
    // A managed entry without a build function in its template cannot be made.
    if (!_container || !state.AssetReference.build) {
        Engine::Log::Error("Couldn't find APanel component!");
        return;
    }
    Engine::GameObject* instance = _container->InstantiateWithInjection(state.AssetReference, transform());
    if (!instance) {
        Engine::Log::Error("Couldn't find APanel component!");
        return;
    }
    // A freshly loaded panel stays hidden until someone shows it.
    instance->SetActive(false);
    auto* panel = instance->GetComponent<APanel>();
    if (!panel) {
        // Nothing can reach an object without a panel: it goes, and the next request tries again.
        Engine::Log::Error("Couldn't find APanel component!");
        Engine::Destroy(instance);
        return;
    }
    // The entry is filled in only after every check has passed, so a failed load leaves it
    // unloaded and open to another try.
    state.OperationHandle = instance;
    state.IsLoaded = true;
    state.Instance = panel;
    Engine::Log::Info("Panel loaded: " + panel->name());
}

void UIManager::UnloadPanel(PanelState& state)
{
    if (state.IsStatic) {
        Engine::Log::Error("Static Panel cannot be released!");
        return;
    }
    if (!state.IsLoaded)
        return;
    // The instance may already be gone; the entry is reset in either case.
    if (APanel* panel = state.Instance.get()) {
        Engine::Log::Info("Unloading panel: " + panel->name(), panel->name());
        Engine::Destroy(panel->gameObject());
    }
    state.OperationHandle.Reset();
    state.Instance.Reset();
    state.IsLoaded = false;
}

APanel* UIManager::Show(const std::string& id)
{
    APanel* panel = Get(id, true);
    if (!panel)
        return nullptr;
    panel->Show();
    // Listeners are told after the panel has been shown, and they receive the panel itself.
    if (_signalBus)
        _signalBus->Fire(PanelShowSignal(panel));
    return panel;
}

void UIManager::Hide(const std::string& id)
{
    APanel* panel = Get(id, false);
    // Hiding an inactive panel sends no signal and does not restart its unload delay.
    if (!panel || !panel->gameObject()->activeSelf())
        return;
    // Stamped when hiding starts. A fading panel is still active then, and the sweep does not
    // unload it before it turns inactive.
    Find(id)->HideTime = Engine::Time::time();
    panel->Hide();
    if (_signalBus)
        _signalBus->Fire(PanelHideSignal(panel));
}

void UIManager::HideAll()
{
    for (auto& [id, state] : _panels) {
        APanel* panel = state.Instance.get();
        if (!state.IsLoaded || !panel || !panel->gameObject()->activeSelf())
            continue;
        panel->Hide();
        if (_signalBus)
            _signalBus->Fire(PanelHideSignal(panel));
    }
}

void UIManager::Lock(const std::string& id)
{
    PanelState* state = Find(id);
    if (!state)
        return;
    // Locks are counted and need no loaded instance: two locks take two unlocks before the sweep
    // may unload the panel.
    ++state->LockCount;
    Engine::Log::Info(Engine::Format("LOCKING PANEL {0}, lock count: {1}", id, state->LockCount));
}

void UIManager::Unlock(const std::string& id)
{
    PanelState* state = Find(id);
    if (!state)
        return;
    // The count stops at zero, since a negative one would swallow the next lock.
    if (state->LockCount > 0)
        --state->LockCount;
    Engine::Log::Info(Engine::Format("UNLOCKING PANEL {0}, lock count: {1}", id, state->LockCount));
}

void UIManager::SetUIVisibility(bool visible)
{
    // Switches canvases instead of hiding panels, so active states stay as they were and no
    // signals are sent. Panels without an instance or a canvas on their own object are skipped.
    for (auto& [id, state] : _panels)
        if (APanel* panel = state.Instance.get())
            if (auto* canvas = panel->GetComponent<Engine::Canvas>())
                canvas->SetEnabled(visible);
}

bool UIManager::TestRaycastHit(Engine::Vector2 screenPosition)
{
    // An event system set in the editor takes precedence over the current one.
    Engine::EventSystem* eventSystem = _eventSystem ? _eventSystem : Engine::EventSystem::Current();
    // Cleared before the early return, so no hits from a previous call remain.
    _raycastResults.clear();
    if (!eventSystem)
        return false;
    for (auto& result : eventSystem->RaycastAll(screenPosition))
        _raycastResults.push_back(result);
    return !_raycastResults.empty();
}

void UIManager::ShowRewardPopup(const Career::RewardPayout& payout, std::function<void()> completed)
{
    if (_rewardsPopupsManager) {
        _rewardsPopupsManager->Show(payout, std::move(completed));
        return;
    }
    // The reward flow waits on the completion: without popups it must still go on.
    Engine::Log::Error("No reward popups manager to show a reward popup");
    if (completed) completed();
}

bool UIManager::IsRewardPopupVisible() const
{
    return _rewardsPopupsManager && _rewardsPopupsManager->IsRewardPopupVisible();
}

void UIManager::SetButtonClickedSfx(Engine::AudioSource* source)
{
    _buttonClickedSfx = source;
}

void UIManager::PlayButtonSfx()
{
    if (_buttonClickedSfx)
        _buttonClickedSfx->Play();
}

} // namespace UI
