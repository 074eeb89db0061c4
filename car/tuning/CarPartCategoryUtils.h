#pragma once
// Every tuning category, and the keys of their localized names.
#include "car/tuning/ECarPartCategory.h"

#include <array>
#include <string>

namespace Cars::Tuning {

class CarPartCategoryUtils {
public:
    // The eleven categories in enumeration order.
    static const std::array<ECarPartCategory, 11>& All();
    // "tuning_part_category_..."; throws ArgumentOutOfRangeException("category") outside the enum.
    static std::string ToLocalizationKey(ECarPartCategory category);
    // The name in the selected language.
    static std::string ToLocalizedString(ECarPartCategory category);
    // The enumeration name ("Spoilers"), as log lines and part texts show it.
    static std::string ToName(ECarPartCategory category);
};

} // namespace Cars::Tuning
