/*
 * Shows a badge while the parking system has a delivery that can be finished. Signals are heard
 * only between OnEnable and OnDisable, so enabling also takes a fresh reading to catch up on
 * whatever changed in the meantime.
 */
#include "ui/hub/DeliveryIndicator.h"

#include "career/parking/ParkingSystem.h"
#include "core/signals/GameSignals.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"

namespace UI {

void DeliveryIndicator::Inject(Engine::DiContainer& container)
{
    _parkingSystem = container.Resolve<Career::ParkingSystem>();
    _signalBus = container.Resolve<Engine::SignalBus>();
}

void DeliveryIndicator::OnEnable()
{
    Refresh();
    _signalBus->Subscribe<Core::Signals::GameJobDeliveredSignal>(this, &DeliveryIndicator::Refresh);
}

void DeliveryIndicator::OnDisable() { _signalBus->Unsubscribe<Core::Signals::GameJobDeliveredSignal>(this, &DeliveryIndicator::Refresh); }

void DeliveryIndicator::Refresh()
{
    if (_badge) _badge->SetActive(_parkingSystem->CanFinishAnyDelivery());
}

} // namespace UI
