/*
 * Reads and changes the list of owned parts that lives in the save. The methods fetch the list
 * through Items; AddItem and Consume mark the game state dirty once they succeed, while refused
 * calls leave it untouched. Construct or Inject has to run first, because Items dereferences the
 * persistent manager.
 */
#include "career/inventory/CarPartsInventorySystem.h"

#include "career/inventory/CarPartsInventoryState.h"
#include "career/inventory/ICarPartsCatalogue.h"
#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"

#include <algorithm>
#include <memory>

namespace Career {

void CarPartsInventorySystem::Inject(Engine::DiContainer& container)
{
    Construct(*container.Resolve<Persistent::IPersistentManager>(), container.TryResolve<ICarPartsCatalogue>());
}

void CarPartsInventorySystem::Construct(Persistent::IPersistentManager& persistent, const ICarPartsCatalogue* catalogue)
{
    _persistent = &persistent;
    _catalogue = catalogue;
}

// The list is an optional that Validate fills, so the state has to be validated before this
// dereference.
std::vector<CarPartHolder>& CarPartsInventorySystem::Items()
{
    return *_state.Get(*_persistent, &Persistent::GameState::CarPartsInventory).Items;
}

void CarPartsInventorySystem::AddItem(const std::string& itemId, int amount)
{
    if (amount <= 0) {
        Engine::Log::Error("Cannot add zero or less than zero items!");
        return;
    }
    auto& items = Items();
    const auto line = std::ranges::find(items, itemId, &CarPartHolder::ItemId);
    if (line != items.end())
        line->Amount += amount;
    else
        items.push_back(CarPartHolder{itemId, amount});
    _persistent->SetDirty<Persistent::GameState>();
}

int CarPartsInventorySystem::GetItemAmount(std::string_view itemId)
{
    const auto& items = Items();
    const auto line = std::ranges::find(items, itemId, &CarPartHolder::ItemId);
    return line == items.end() ? 0 : line->Amount;
}

bool CarPartsInventorySystem::Consume(std::string_view itemId, int amount)
{
    // A negative amount would add stock through the back door. Zero is taken from any line of
    // the id, which it leaves as it was.
    if (amount < 0) {
        Engine::Log::Error("Cannot consume less than zero items!");
        return false;
    }
    auto& items = Items();
    // Walks from the last line back: with lines of 5 and then 2, consuming 3 passes over the 2 and
    // leaves 2 of the 5, while consuming 6 fails.
    for (auto line = items.rbegin(); line != items.rend(); ++line) {
        if (line->ItemId != itemId || line->Amount < amount) continue;
        line->Amount -= amount;
        // A reverse iterator's base() is one element further on, so next(line).base() is the line
        // itself. The erase invalidates line, which is not used again before the return.
        if (line->Amount <= 0) items.erase(std::next(line).base());
        _persistent->SetDirty<Persistent::GameState>();
        return true;
    }
    return false;
}

// The reference leads into the save: a later AddItem or Consume shows through it and can
// invalidate references to single lines.
const std::vector<CarPartHolder>& CarPartsInventorySystem::GetAllItems()
{
    return Items();
}

bool CarPartsInventorySystem::HasPartsForCar(std::string_view carId, int category)
{
    if (!_catalogue) return false;
    for (const auto& line : Items()) {
        const auto part = _catalogue->Find(line.ItemId);
        if (!part || part->Category != category) continue;
        // An empty car id accepts a part of the category whatever car it is for.
        if (carId.empty() || part->TargetCarId == carId) return true;
    }
    return false;
}

} // namespace Career
