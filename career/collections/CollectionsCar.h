#pragma once
// An album entry: a copy of the car as it was reported and the name of its photo.
#include "core/save/SavedCarInfo.h"
#include "engine/serialize/JsonFields.h"

#include <memory>
#include <string>

namespace Career {

struct CollectionsCar {
    enum class CarType {
        Detailing = 0,
        Tuning = 1,
    };

    CarType Type = CarType::Detailing;
    std::string PhotoGUID; // empty = no photo yet
    std::shared_ptr<Persistent::SavedCarInfo> Car;

    bool WasPhotoSubmitted() const { return !PhotoGUID.empty(); }
};
DETAILER_SERIALIZE(CollectionsCar, Type, PhotoGUID, Car)

} // namespace Career
