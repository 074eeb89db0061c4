/*
 * Turns a click on its button into a SkipStageRequest signal.
 */
#include "ui/gameplay/SkipStageHiddenButton.h"

#include "core/signals/GameSignals.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"

namespace UI {

void SkipStageHiddenButton::SetParts(Engine::Button* button)
{
    _button = button;
    if (button)
        _clickSubscription = button->onClick().Add([this] {
            // The bus is read at click time, so SetParts and Inject can come in either order.
            if (_signalBus) _signalBus->Fire(Core::Signals::SkipStageRequest());
        });
}

void SkipStageHiddenButton::Inject(Engine::DiContainer& container) { _signalBus = container.TryResolve<Engine::SignalBus>(); }

} // namespace UI
