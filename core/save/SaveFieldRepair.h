#pragma once
// Puts a value read from the save back into the range the game can use, with one warning that
// names the field ("Parking.Upgrades", "Tools.ToolsSets[2].Level") and both values. A save is
// never trusted to hold sane numbers: a hand-edited or damaged file may hold anything.
//
//     SaveFieldRepair::AtLeast(state.Gold, 0, "Wallet.Gold");
//     SaveFieldRepair::Clamp(parking.Upgrades, 0, limits.ParkingUpgrades, "Parking.Upgrades");
#include <algorithm>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Persistent {

class SaveFieldRepair {
public:
    // value into [min, max]; true when it had to move.
    static bool Clamp(int& value, int min, int max, std::string_view field);
    static bool AtLeast(int& value, int min, std::string_view field)
    {
        return Clamp(value, min, std::numeric_limits<int>::max(), field);
    }
    // An index outside [0, count) becomes fallback.
    static bool Index(int& index, std::size_t count, int fallback, std::string_view field);
    // An enumeration value outside [0, count) becomes fallback.
    template <typename Enum>
        requires std::is_enum_v<Enum>
    static bool EnumValue(Enum& value, int count, Enum fallback, std::string_view field)
    {
        const auto number = static_cast<long long>(value);
        if (number >= 0 && number < count) return false;
        Report(field, std::to_string(number), std::to_string(static_cast<long long>(fallback)) + " (not a known value)");
        value = fallback;
        return true;
    }
    // Drops the entries for which why(entry) gives a reason, logging each one by its index.
    template <typename T, typename Why>
    static void RemoveWhere(std::vector<T>& list, std::string_view field, Why why)
    {
        std::size_t index = 0;
        std::erase_if(list, [&](const T& entry) {
            const std::string reason = why(entry);
            if (!reason.empty()) Removed(field, index, reason);
            ++index;
            return !reason.empty();
        });
    }
    // An enumeration list keeps only known values, each once.
    template <typename Enum>
        requires std::is_enum_v<Enum>
    static void KnownValuesOnce(std::vector<Enum>& list, int count, std::string_view field)
    {
        std::vector<Enum> seen;
        RemoveWhere(list, field, [&](Enum value) -> std::string {
            const auto number = static_cast<long long>(value);
            if (number < 0 || number >= count) return "value " + std::to_string(number) + " is not a known value";
            if (std::find(seen.begin(), seen.end(), value) != seen.end()) return "value " + std::to_string(number) + " is listed twice";
            seen.push_back(value);
            return {};
        });
    }

    static void Report(std::string_view field, std::string_view was, std::string_view now);
    static void Removed(std::string_view field, std::size_t index, std::string_view reason);
};

} // namespace Persistent
