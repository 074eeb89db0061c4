#pragma once
// The player's level, experience and progress bar; follows experience gains while enabled.
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Career {
class LevelSystem;
} // namespace Career
namespace Core::Signals {
class ExpAddedSignal;
} // namespace Core::Signals
namespace Engine {
class SignalBus;
} // namespace Engine

namespace UI {

class LevelWidget : public Engine::Component, public Engine::IInjectable {
public:
    static constexpr float FillSeconds = 0.3f;

    void Inject(Engine::DiContainer& container) override;
    void SetParts(Engine::Label* level, Engine::Label* exp, Engine::UiImage* fill);

    void OnEnable() override;
    void OnDisable() override;

    void Refresh(bool animate);

private:
    void HandleExpAdded(const Core::Signals::ExpAddedSignal& signal);

    Engine::Ref<Engine::Label> _levelLabel;
    Engine::Ref<Engine::Label> _expLabel;
    Engine::Ref<Engine::UiImage> _fill;
    Career::LevelSystem* _levelSystem = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
};

} // namespace UI
