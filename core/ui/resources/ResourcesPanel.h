#pragma once
// The resources bar at the top of the screen, in two variants: compact (gold and premium) and
// large (gold, premium and likes). The large bar shows in the main and auction-sell states once
// popularity is unlocked. Its icons are where the reward icons fly to.
#include "core/ui/APanel.h"
#include "core/ui/resources/EResourcesPanelMode.h"
#include "engine/core/GameObject.h"
#include "engine/di/Injectable.h"
#include "engine/ui/UiImage.h"

#include <typeinfo>
#include <vector>

namespace Career {
class PopularitySystem;
} // namespace Career
namespace Core::Signals {
class AppStateChangeStartedSignal;
} // namespace Core::Signals
namespace Core::States {
class AppStatesManager;
} // namespace Core::States
namespace Engine {
class SignalBus;
} // namespace Engine

namespace UI {

class ResourcesBarCurrency;

class ResourcesPanel : public APanel, public Engine::IInjectable {
public:
    struct Icons {
        Engine::UiImage* GoldCompact = nullptr;
        Engine::UiImage* PremiumCompact = nullptr;
        Engine::UiImage* GoldLarge = nullptr;
        Engine::UiImage* PremiumLarge = nullptr;
        Engine::UiImage* LikesLarge = nullptr;
    };

    void Inject(Engine::DiContainer& container) override;

    // -- authored
    void SetBars(Engine::GameObject* compactBar, Engine::GameObject* largeBar);
    void SetIcons(const Icons& icons);

    EResourcesPanelMode Mode() const { return _mode; }
    // The icon of the variant on screen; an unknown mode throws ArgumentOutOfRangeException.
    Engine::UiImage* GoldIcon() const;
    Engine::UiImage* PremiumIcon() const;
    Engine::UiImage* LikesIcon() const { return _likesIconLarge.get(); }

    // `animate` is accepted for the callers' sake; the switch is immediate.
    void ShowCompactBar(bool animate);
    void ShowLargeBar(bool animate);
    void DisableShopButtons();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAppStateChangeStarted(const Core::Signals::AppStateChangeStartedSignal& signal);
    void ApplyVariantFor(const std::type_info* state);
    static bool ShowsLargeBarIn(const std::type_info& state);
    bool PopularityUnlocked() const;

    Engine::Ref<Engine::GameObject> _compactBar;
    Engine::Ref<Engine::GameObject> _largeBar;
    Engine::Ref<Engine::UiImage> _goldIconCompact;
    Engine::Ref<Engine::UiImage> _premiumIconCompact;
    Engine::Ref<Engine::UiImage> _goldIconLarge;
    Engine::Ref<Engine::UiImage> _premiumIconLarge;
    Engine::Ref<Engine::UiImage> _likesIconLarge;
    Engine::SignalBus* _signalBus = nullptr;
    Core::States::AppStatesManager* _appStatesManager = nullptr;
    Career::PopularitySystem* _popularitySystem = nullptr;
    std::vector<Engine::Ref<ResourcesBarCurrency>> _currenciesComponents;
    EResourcesPanelMode _mode = EResourcesPanelMode::Compact;
};

} // namespace UI
