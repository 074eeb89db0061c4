#pragma once
// The likes counter of the large resources bar: follows the popularity points and bounces when
// they change.
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/ui/Label.h"

namespace Career {
class PopularitySystem;
} // namespace Career
namespace Core::Signals {
class PopularityPointsChanged;
} // namespace Core::Signals
namespace Engine {
class SignalBus;
} // namespace Engine

namespace UI {

class ResourcesBarLikes : public Engine::Component, public Engine::IInjectable {
public:
    void Inject(Engine::DiContainer& container) override;
    void SetText(Engine::Label* label) { _text = label; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPopularityPointsChanged(const Core::Signals::PopularityPointsChanged& signal);

    Engine::Ref<Engine::Label> _text;
    Career::PopularitySystem* _popularitySystem = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
};

} // namespace UI
