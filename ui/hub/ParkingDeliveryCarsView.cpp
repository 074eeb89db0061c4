/*
 * Builds the list of delivery cards from the saved parking state and keeps it in step with claims.
 * Refresh rebuilds the whole list, while a delivered signal removes just the matching card. The
 * claim-all button is moved between a shown and a hidden position by tweens. Signals are heard
 * only between OnEnable and OnDisable, so a list that was disabled has to be refreshed to catch
 * up.
 */
#include "ui/hub/ParkingDeliveryCarsView.h"

#include "career/jobs/GameJob.h"
#include "career/parking/ParkingState.h"
#include "career/parking/ParkingSystem.h"
#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "core/signals/GameSignals.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "ui/hub/CardList.h"
#include "ui/hub/ParkingDeliverySlotView.h"

namespace UI {

void ParkingDeliveryCarsView::Inject(Engine::DiContainer& container)
{
    _persistent = container.Resolve<Persistent::IPersistentManager>();
    _container = &container;
    _signalBus = container.Resolve<Engine::SignalBus>();
    _parkingSystem = container.Resolve<Career::ParkingSystem>();
}

void ParkingDeliveryCarsView::Awake()
{
    if (_parts.ClaimAllButton) _claimAllClick = _parts.ClaimAllButton->onClick().Add([this] { ClaimAll(); });
}

// Gives null when there is no button or its transform is not a RectTransform; callers then skip
// the movement.
Engine::RectTransform* ParkingDeliveryCarsView::ClaimAllRect() const
{
    return _parts.ClaimAllButton ? dynamic_cast<Engine::RectTransform*>(_parts.ClaimAllButton->transform()) : nullptr;
}

void ParkingDeliveryCarsView::OnEnable()
{
    // Placed at the hidden position without a tween, so a following Refresh with something to
    // claim slides the button in from there.
    if (Engine::RectTransform* rect = ClaimAllRect()) rect->SetAnchoredPosition(_parts.ClaimAllShownPosition + _parts.ClaimAllHiddenOffset);
    _signalBus->Subscribe<Core::Signals::GameJobDeliveredSignal>(this, &ParkingDeliveryCarsView::HandleDelivered);
}

void ParkingDeliveryCarsView::OnDisable()
{
    _signalBus->Unsubscribe<Core::Signals::GameJobDeliveredSignal>(this, &ParkingDeliveryCarsView::HandleDelivered);
}

void ParkingDeliveryCarsView::SlideClaimAll(bool shown)
{
    Engine::RectTransform* rect = ClaimAllRect();
    if (!rect) return;
    // A slide still running on this rect is stopped first; otherwise two tweens would pull it
    // towards different targets.
    Engine::Tweens::Kill(rect);
    // The offset is added to the shown position, not used as a position itself: shown at (0, 100)
    // with offset (0, -500) hides at (0, -400).
    const Engine::Vector2 target = shown ? _parts.ClaimAllShownPosition : _parts.ClaimAllShownPosition + _parts.ClaimAllHiddenOffset;
    Engine::UiTweens::AnchorPos(rect, target, ClaimAllSlideSeconds).SetEase(Engine::Ease::InOutQuad);
}

void ParkingDeliveryCarsView::Refresh()
{
    auto game = _persistent->GetInstance<Persistent::GameState>();
    const bool claimable = _parkingSystem->CanFinishAnyDelivery();
    if (_parts.ClaimAllButton) _parts.ClaimAllButton->SetInteractable(claimable);
    SlideClaimAll(claimable);
    // The references go together with the old cards, so _spawnedCards describes just the list
    // built below.
    _spawnedCards.clear();
    if (_parts.Content) {
        CardList::Clear(*_parts.Content);
        int row = 0;
        if (game && game->Parking && game->Parking->DeliverySlots)
            for (const Career::ParkingSlot& slot : *game->Parking->DeliverySlots) {
                // The row number advances for each slot, even if no card comes back, so a card's
                // row follows its slot's place in the saved list.
                Engine::GameObject* card = CardList::Spawn(*_container, _parts.DeliverySlot, *_parts.Content, row++, _parts.CardHeight, _parts.Spacing);
                if (auto* view = card ? card->GetComponent<ParkingDeliverySlotView>() : nullptr) {
                    view->Initialize(slot);
                    _spawnedCards.emplace_back(view);
                }
            }
    }
    // Missing save data, an empty slot list and a missing content root all end with no cards, and
    // so show the picture.
    if (_parts.NoCarsRoot) _parts.NoCarsRoot->SetActive(_spawnedCards.empty());
}

// The cards are not touched here: each one leaves through HandleDelivered when the signal for its
// job arrives.
void ParkingDeliveryCarsView::ClaimAll()
{
    _parkingSystem->ClaimReadyAll();
    SlideClaimAll(false);
}

void ParkingDeliveryCarsView::HandleDelivered(const Core::Signals::GameJobDeliveredSignal& signal)
{
    if (!signal.GameJob) return;
    const std::string& guid = signal.GameJob->Guid;
    // Walks backwards because erasing shifts the later entries down. With three cards, erasing
    // index 1 moves the last card into index 1, and that card was already checked.
    for (size_t i = _spawnedCards.size(); i-- > 0;) {
        ParkingDeliverySlotView* card = _spawnedCards[i].get();
        if (!card || !card->DeliverySlot().Job || card->DeliverySlot().Job->Guid != guid) continue;
        Engine::Log::Info("GUID: " + guid);
        // Deactivated before being destroyed, so the card is out of sight whatever moment the
        // destruction takes effect.
        card->gameObject()->SetActive(false);
        Engine::Destroy(card->gameObject());
        _spawnedCards.erase(_spawnedCards.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (_parts.NoCarsRoot) _parts.NoCarsRoot->SetActive(_spawnedCards.empty());
}

} // namespace UI
