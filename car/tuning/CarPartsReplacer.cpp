/*
 * Routes tuning requests to the slot of the matching category and keeps a record of part ids
 * beside the slots. At set-up the saved ids are resolved through the injected catalogue and go
 * through the same Apply as later changes, so Inject has to run before Initialize. The slots do
 * the spawning and releasing; the record here is what answers which part a category has.
 */
#include "car/tuning/CarPartsReplacer.h"

#include "car/Car.h"
#include "car/tuning/CarPartCategoryUtils.h"
#include "car/tuning/CarPartDescription.h"
#include "car/tuning/CarPartsCollection.h"
#include "career/jobs/GameJob.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"

namespace Cars::Tuning {

void CarPartsReplacer::Inject(Engine::DiContainer& container)
{
    _carPartsCollection = container.Resolve<CarPartsCollection>();
}

Engine::Routine CarPartsReplacer::Initialize(Car& owner)
{
    const Persistent::SavedCarInfo& car = owner.GetSavedCarInfo();
    // Parts are mounted in saved order, so if two ids share a category the later one replaces the
    // earlier.
    for (const std::string& id : car.AppliedParts) {
        // Without a catalogue every saved id counts as unknown: each is logged and the stock parts
        // stay.
        const CarPartDescription* part = _carPartsCollection ? _carPartsCollection->Get(id) : nullptr;
        if (!part) {
            // An old save may name a part the catalogue no longer has: the car goes on without it.
            Engine::Log::Error("Car " + car.Id + " has an applied part the catalogue does not know, skipped: " + id);
            continue;
        }
        Apply(part, car.PaintColor);
    }
    // Makes the function a coroutine, as its Routine return type needs; nothing above it suspends.
    co_return;
}

void CarPartsReplacer::Apply(const CarPartDescription* carPart, const Engine::Color& paintColor)
{
    if (!carPart) {
        Engine::Log::Error("Applying no part: nothing to mount");
        return;
    }
    Engine::Log::Info("Applying: " + carPart->ToString());
    CarPartSlot* slot = GetSlot(carPart->Category);
    if (!slot)
        return;
    slot->Apply(Engine::Assets::Of(*world()), carPart, paintColor);
    // Written only once a slot was found, so a category the car lacks never gets a record.
    _mountedParts[carPart->Category] = carPart->PartId;
}

CarPartSlot* CarPartsReplacer::GetSlot(ECarPartCategory category)
{
    for (CarPartSlot& slot : _slots)
        if (slot.Category == category)
            return &slot;
    Engine::Log::Error("couldn't find requested slot: " + CarPartCategoryUtils::ToName(category));
    return nullptr;
}

void CarPartsReplacer::RestoreBasePart(ECarPartCategory category)
{
    CarPartSlot* slot = GetSlot(category);
    if (!slot)
        return;
    slot->RestoreBasePart(Engine::Assets::Of(*world()));
    // The entry stays in the map without a value, which TryGetMountedPart reads the same as no
    // entry.
    _mountedParts[category] = std::nullopt;
}

bool CarPartsReplacer::TryGetMountedPart(ECarPartCategory category, std::string& id) const
{
    const auto found = _mountedParts.find(category);
    // The output is overwritten in every case, so a caller's old id does not survive a false
    // result.
    id = found != _mountedParts.end() && found->second ? *found->second : std::string();
    return found != _mountedParts.end() && found->second.has_value();
}

void CarPartsReplacer::SetCarPaintColor(const Engine::Color& color)
{
    for (CarPartSlot& slot : _slots)
        slot.SetPaintColor(color);
}

} // namespace Cars::Tuning
