/*
 * Fills the card of an owned car from its job and sends the player to tuning when its button is
 * pressed. The badge is set once by Initialize and then follows opened parts packs until the card
 * is disabled. Inject and SetParts must come first, because Initialize uses both the services and
 * the widgets.
 */
#include "ui/hub/ParkingGameJobSlotView.h"

#include "car/CarInfo.h"
#include "career/jobs/GameJob.h"
#include "core/catalogues/CarsCollection.h"
#include "core/ui/LabelTextTarget.h"
#include "core/localization/LabelLocalizationUtils.h"
#include "core/facade/QZVEngine.h"
#include "core/signals/GameSignals.h"
#include "core/ui/UIManager.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"
#include "ui/gameplay/CarPreviewIcon.h"
#include "ui/hub/ParkingPanel.h"

#include <string>

namespace UI {

void ParkingGameJobSlotView::Inject(Engine::DiContainer& container)
{
    _qzvEngine = container.Resolve<Core::QZVEngine>();
    _carsCollection = container.Resolve<Core::Catalogues::CarsCollection>();
    _uiManager = container.Resolve<UIManager>();
    _signalBus = container.Resolve<Engine::SignalBus>();
}

// The job must not be null: its car id is read straight away. The card keeps shared ownership of
// it for the badge checks and the later click.
void ParkingGameJobSlotView::Initialize(const std::shared_ptr<Career::GameJob>& job)
{
    _job = job;
    const Cars::CarInfo* car = _carsCollection->Get(job->Car.Id);
    // A localized name: shaped when the language is written right to left.
    if (_parts.CarName) {
        LabelTextTarget target(*_parts.CarName);
        // A car unknown to the collection is shown by its id, and its preview is left untouched.
        Localization::LabelLocalizationUtils::SetLocalizedText(target, car ? car->CarName() : job->Car.Id);
    }
    if (car && _parts.CarPreview) {
        _parts.CarPreview->Setup(car->CarPreviewIconSprites);
        _parts.CarPreview->SetColor(job->Car.PaintColor);
    }
    if (_parts.Stars) _parts.Stars->SetText(std::to_string(_qzvEngine->CalculateStars(*job)) + " <sprite=6>");
    if (_parts.TuningButton) _tuningClick = _parts.TuningButton->onClick().Add([this] { HandleTuningClicked(); });
    RefreshIndicator();
    _signalBus->Subscribe<Core::Signals::PartsPackOpenSignal>(this, &ParkingGameJobSlotView::RefreshIndicator);
}

void ParkingGameJobSlotView::OnDisable()
{
    // The check covers a card that is disabled before Inject has supplied the bus.
    if (_signalBus) _signalBus->Unsubscribe<Core::Signals::PartsPackOpenSignal>(this, &ParkingGameJobSlotView::RefreshIndicator);
}

void ParkingGameJobSlotView::RefreshIndicator()
{
    if (_parts.HasPartsIndicator && _job) _parts.HasPartsIndicator->SetActive(_qzvEngine->ShouldShowTuningIndicatorForCar(_job));
}

// The callback runs first, while the parking panel has not yet been told to hide; tuning is
// started next, and the panel is closed last.
void ParkingGameJobSlotView::HandleTuningClicked()
{
    if (_onClicked) _onClicked();
    _qzvEngine->StartTuning(_job);
    _uiManager->Hide<ParkingPanel>();
}

} // namespace UI
