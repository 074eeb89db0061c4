#pragma once
// The tuning slots of a car: mounts, restores and repaints parts per category and remembers
// which part id each category has mounted. The car forwards its tuning operations here.
#include "car/tuning/CarPartSlot.h"
#include "car/tuning/ECarPartCategory.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/routines/Routine.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Cars {
class Car;
}

namespace Cars::Tuning {

class CarPartsCollection;
struct CarPartDescription;

class CarPartsReplacer : public Engine::Component, public Engine::IInjectable {
public:
    // -- authored
    void SetSlots(std::vector<CarPartSlot> slots) { _slots = std::move(slots); }
    const std::vector<CarPartSlot>& Slots() const { return _slots; }

    void Inject(Engine::DiContainer& container) override;

    // The car's set-up step: mounts every saved part id in the saved paint colour, in this
    // frame. An id the catalogue lacks, or a part without a slot here, is logged and skipped.
    Engine::Routine Initialize(Car& owner);
    // Mounts the part in its category's slot and records its id; a part without a slot on this
    // car is logged and neither mounted nor recorded.
    void Apply(const CarPartDescription* carPart, const Engine::Color& paintColor);
    // The first slot of that category; null, logged, when the car has none.
    CarPartSlot* GetSlot(ECarPartCategory category);
    void RestoreBasePart(ECarPartCategory category);
    // True with the recorded id when the category has a part mounted.
    bool TryGetMountedPart(ECarPartCategory category, std::string& id) const;
    void SetCarPaintColor(const Engine::Color& color);

private:
    std::vector<CarPartSlot> _slots;
    const CarPartsCollection* _carPartsCollection = nullptr;
    std::map<ECarPartCategory, std::optional<std::string>> _mountedParts;
};

} // namespace Cars::Tuning
