#pragma once
// The tuning-part catalogue in authored order: look-ups by id, the parts a car can mount and a
// uniform random part. Built once and never changed, so the pointers it hands out stay valid.
#include "car/tuning/CarPartDescription.h"

#include <string_view>
#include <vector>

namespace Cars {
struct CarInfo;
}

namespace Cars::Tuning {

class CarPartsCollection {
public:
    explicit CarPartsCollection(std::vector<CarPartDescription> parts = {}) : _parts(std::move(parts)) {}

    const std::vector<CarPartDescription>& All() const { return _parts; }
    // A uniform part of the whole catalogue (one draw); null for an empty catalogue.
    const CarPartDescription* Random() const;
    // The first part with that id (ordinal), or null.
    const CarPartDescription* Get(std::string_view partId) const;
    // In authored order: the parts for any car or for this one, in a category the car allows.
    std::vector<const CarPartDescription*> GetParts(const CarInfo& carInfo) const;

private:
    std::vector<CarPartDescription> _parts;
};

} // namespace Cars::Tuning
