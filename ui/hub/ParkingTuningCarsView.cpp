/*
 * Rebuilds the slot list from the saved parking state and ends it with a purchase card while
 * ParkingSystem allows another upgrade. A successful purchase calls Refresh again, so the list is
 * rebuilt whole instead of being patched. Inject has to run before Refresh, which uses the
 * resolved pointers without checking them.
 */
#include "ui/hub/ParkingTuningCarsView.h"

#include "career/parking/EUpgradeParkingResult.h"
#include "career/parking/ParkingState.h"
#include "career/parking/ParkingSystem.h"
#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/RectTransform.h"
#include "ui/hub/CardList.h"
#include "ui/hub/ParkingGameJobSlotView.h"
#include "ui/hub/ParkingSlotViews.h"

namespace UI {
namespace {

const char* NameOf(Career::EUpgradeParkingResult result)
{
    switch (result) {
    case Career::EUpgradeParkingResult::Success: return "Success";
    case Career::EUpgradeParkingResult::NoPremium: return "NoPremium";
    case Career::EUpgradeParkingResult::MaxLevel: return "MaxLevel";
    }
    return "Unknown";
}

} // namespace

void ParkingTuningCarsView::Inject(Engine::DiContainer& container)
{
    _persistent = container.Resolve<Persistent::IPersistentManager>();
    _container = &container;
    _parkingSystem = container.Resolve<Career::ParkingSystem>();
}

void ParkingTuningCarsView::Refresh()
{
    auto game = _persistent->GetInstance<Persistent::GameState>();
    std::vector<Career::ParkingSlot> slots;
    // The slots are copied; a missing state leaves the list empty, which is logged, and the
    // purchase card can still follow.
    if (game && game->Parking && game->Parking->Slots) slots = *game->Parking->Slots;
    if (slots.empty()) Engine::Log::Error("No parking slots");
    _spawnedCards.clear();
    if (!_parts.Content) return;
    CardList::Clear(*_parts.Content);
    int row = 0;
    for (const Career::ParkingSlot& slot : slots) {
        // A slot whose job exists but is not active gets the empty card too.
        const bool active = slot.Job && slot.Job->IsActive;
        // The row advances even when no card comes back, so three slots take rows 0 to 2 and the
        // purchase card takes row 3.
        Engine::GameObject* card =
            CardList::Spawn(*_container, active ? _parts.JobSlot : _parts.EmptySlot, *_parts.Content, row++, _parts.CardHeight, _parts.Spacing);
        if (!card || !active) continue;
        if (auto* view = card->GetComponent<ParkingGameJobSlotView>()) {
            view->Initialize(slot.Job);
            _spawnedCards.emplace_back(view);
        }
    }
    if (!_parkingSystem->CanUpgradeParking()) return;
    Engine::GameObject* expand = CardList::Spawn(*_container, _parts.ExpandSlot, *_parts.Content, row, _parts.CardHeight, _parts.Spacing);
    auto* view = expand ? expand->GetComponent<ParkingExpandSlotView>() : nullptr;
    if (!view) return;
    view->SetPrice(_parkingSystem->GetUpgradePrice());
    // The click comes later, so the callback goes through a Ref and does nothing once that reads
    // as null.
    Engine::Ref<ParkingTuningCarsView> self(this);
    view->SetClickedCallback([self] {
        if (!self) return;
        const Career::EUpgradeParkingResult result = self->_parkingSystem->UpgradeParking();
        if (result == Career::EUpgradeParkingResult::Success) self->Refresh();
        else Engine::Log::Info(std::string("Couldn't upgrade garage: ") + NameOf(result));
    });
}

} // namespace UI
