/*
 * Adds reported cars to the two album lists, creating a list on first use if Validate has not run.
 * The first report of a detailed car stays, while the latest report of a tuned car wins.
 */
#include "career/collections/CollectionsState.h"

#include <algorithm>
#include <memory>

namespace Career {

namespace {

CollectionsCar Entry(CollectionsCar::CarType type, std::string photoGUID, const Persistent::SavedCarInfo& car)
{
    CollectionsCar entry;
    entry.Type = type;
    entry.PhotoGUID = std::move(photoGUID);
    // The deep copy keeps the album entry as reported when the live car changes later.
    entry.Car = std::make_shared<Persistent::SavedCarInfo>(car.DeepCopy());
    return entry;
}

} // namespace

void CollectionsState::ReportDetailedCar(const Persistent::SavedCarInfo& car)
{
    if (!DetailedCars) DetailedCars.emplace();
    if (WasCarDetailed(car.Id)) return;
    DetailedCars->push_back(Entry(CollectionsCar::CarType::Detailing, "", car));
}

bool CollectionsState::WasCarDetailed(const std::string& carId) const
{
    return DetailedCars && std::ranges::any_of(*DetailedCars, [&](const CollectionsCar& entry) {
               return entry.Car && entry.Car->Id == carId;
           });
}

void CollectionsState::ReportTunedCar(const Persistent::SavedCarInfo& car, const std::string& photoGUID)
{
    if (!TunedCars) TunedCars.emplace();
    CollectionsCar entry = Entry(CollectionsCar::CarType::Tuning, photoGUID, car);
    // Matching is by Guid, so two cars of one model keep separate entries. A match is replaced
    // whole, PhotoGUID included.
    auto same = std::ranges::find_if(*TunedCars, [&](const CollectionsCar& e) { return e.Car && e.Car->Guid == car.Guid; });
    if (same != TunedCars->end())
        *same = std::move(entry);
    else
        TunedCars->push_back(std::move(entry));
}

} // namespace Career
