/*
 * Sends one CrownButtonClickedSignal over the signal bus per Fire call, and does nothing until
 * Inject has supplied the bus.
 */
#include "ui/hub/common/CrownButtonClickReporter.h"

#include "core/signals/GameSignals.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"

namespace UI {

void CrownButtonClickReporter::Inject(Engine::DiContainer& container) { _signalBus = container.Resolve<Engine::SignalBus>(); }

void CrownButtonClickReporter::Fire()
{
    if (_signalBus) _signalBus->Fire(Core::Signals::CrownButtonClickedSignal());
}

} // namespace UI
