/*
 * Decides whether the badge is on by asking the parking system about deliveries and the game
 * facade about tuning. The answer is worked out on enable and again when a parts pack is opened,
 * for as long as the component stays enabled.
 */
#include "ui/hub/ParkingButtonIndicator.h"

#include "career/parking/ParkingSystem.h"
#include "core/facade/QZVEngine.h"
#include "core/signals/GameSignals.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"

namespace UI {

void ParkingButtonIndicator::Inject(Engine::DiContainer& container)
{
    _parkingSystem = container.Resolve<Career::ParkingSystem>();
    _qzvEngine = container.Resolve<Core::QZVEngine>();
    _signalBus = container.Resolve<Engine::SignalBus>();
}

void ParkingButtonIndicator::OnEnable()
{
    Refresh();
    _signalBus->Subscribe<Core::Signals::PartsPackOpenSignal>(this, &ParkingButtonIndicator::Refresh);
}

void ParkingButtonIndicator::OnDisable() { _signalBus->Unsubscribe<Core::Signals::PartsPackOpenSignal>(this, &ParkingButtonIndicator::Refresh); }

void ParkingButtonIndicator::Refresh()
{
    if (!_badge) return;
    bool shown = _parkingSystem->CanFinishAnyDelivery();
    // The jobs are scanned only when no delivery can be finished, and the scan stops at the first
    // car with something to tune, as one reason is enough.
    if (!shown)
        for (const auto& job : _parkingSystem->GetActiveJobs())
            if (_qzvEngine->ShouldShowTuningIndicatorForCar(job)) {
                shown = true;
                break;
            }
    _badge->SetActive(shown);
}

} // namespace UI
