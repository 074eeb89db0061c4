/*
 * Builds the car's translation key from its Id and searches the exclusion list for a category; an
 * empty list allows every category.
 */
#include "car/CarInfo.h"

#include "core/localization/LocalizationSystem.h"

#include <algorithm>

namespace Cars {

std::string CarInfo::CarName() const { return Localization::LocalizationSystem::Get("car_" + Id); }

bool CarInfo::AllowCarPartCategory(Tuning::ECarPartCategory category) const
{
    return std::find(CarPartCategoriesToExclude.begin(), CarPartCategoriesToExclude.end(), category) ==
           CarPartCategoriesToExclude.end();
}

} // namespace Cars
