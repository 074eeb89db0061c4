/*
 * Turns a tuning category into texts by using its numeric value as an index into one fixed table
 * of names and localization keys. The localized text is reached in two steps: the table gives the
 * key, and the localization system gives the text for it. Values outside the table are treated
 * differently by purpose: the key path throws, while the plain name falls back to the number so
 * that messages can still be written.
 */
#include "car/tuning/CarPartCategoryUtils.h"

#include "core/localization/LocalizationSystem.h"
#include "engine/core/Exceptions.h"

namespace Cars::Tuning {

namespace {

struct CategoryNames {
    const char* Name;
    const char* Key;
};

// Rows are found by position alone, so their order must follow the enumeration values: value 3
// reads the fourth row, "Spoilers". A new category needs its row here and its entry in All().
constexpr std::array<CategoryNames, 11> Names = {{
    {"BumpersFront", "tuning_part_category_bumpers_front"},
    {"BumpersRear", "tuning_part_category_bumpers_rear"},
    {"Hood", "tuning_part_category_hood"},
    {"Spoilers", "tuning_part_category_spoilers"},
    {"HeadLights", "tuning_part_category_headlights"},
    {"TailLights", "tuning_part_category_taillights"},
    {"GearStick", "tuning_part_category_gearstick"},
    {"FootPedals", "tuning_part_category_footpedals"},
    {"Mirrors", "tuning_part_category_mirrors"},
    {"RearViewMirrors", "tuning_part_category_rearview_mirrors"},
    {"SteeringWheels", "tuning_part_category_steeringwheels"},
}};

const CategoryNames& NamesOf(ECarPartCategory category)
{
    const auto index = static_cast<int>(category);
    if (index < 0 || index >= static_cast<int>(Names.size()))
        throw Engine::ArgumentOutOfRangeException("category");
    return Names[static_cast<std::size_t>(index)];
}

} // namespace

const std::array<ECarPartCategory, 11>& CarPartCategoryUtils::All()
{
    using C = ECarPartCategory;
    static const std::array<ECarPartCategory, 11> all = {C::BumpersFront, C::BumpersRear, C::Hood,
                                                         C::Spoilers,     C::HeadLights,  C::TailLights,
                                                         C::GearStick,    C::FootPedals,  C::Mirrors,
                                                         C::RearViewMirrors, C::SteeringWheels};
    return all;
}

std::string CarPartCategoryUtils::ToLocalizationKey(ECarPartCategory category) { return NamesOf(category).Key; }

std::string CarPartCategoryUtils::ToLocalizedString(ECarPartCategory category)
{
    return Localization::LocalizationSystem::Get(ToLocalizationKey(category));
}

// Never throws for an unknown value: 11 is past the last row, 10, and comes back as "11".
std::string CarPartCategoryUtils::ToName(ECarPartCategory category)
{
    const auto index = static_cast<int>(category);
    if (index < 0 || index >= static_cast<int>(Names.size()))
        return std::to_string(index);
    return Names[static_cast<std::size_t>(index)].Name;
}

} // namespace Cars::Tuning
