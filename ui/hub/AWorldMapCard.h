#pragma once
// A card on the world map that opens a screen of its own and can pop in when a tutorial step
// introduces it.
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/di/Injectable.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Career {
class AuctionsSystem;
} // namespace Career

namespace UI {

class UIManager;

class AWorldMapCard : public Engine::Component, public Engine::IInjectable {
public:
    static constexpr float PopSeconds = 0.3f;

    void Inject(Engine::DiContainer& container) override;
    void SetButton(Engine::Button* button) { _button = button; }
    Engine::Button* Button() const { return _button.get(); }

    void Awake() override;
    void AnimateIn();

protected:
    virtual void Click() = 0;

    UIManager* _uiManager = nullptr;
    Career::AuctionsSystem* _auctionsSystem = nullptr;

private:
    Engine::Ref<Engine::Button> _button;
    Engine::Vector3 _scale = Engine::Vector3::one();
    Engine::ScopedSubscription _click;
};

} // namespace UI
