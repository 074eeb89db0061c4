/*
 * Turns a contract statistic into text through a table indexed by the enum value. Both methods
 * check the range first: ToLocalizationKey throws outside it, while ToLogName falls back to the
 * bare number.
 */
#include "career/contracts/EContractStatisticUtil.h"

#include "engine/core/Exceptions.h"

#include <array>

namespace Career {

std::string EContractStatisticUtil::ToLocalizationKey(EContractStatistic statistic)
{
    // The order must match the enum: Tuning is 21 and reads keys[21],
    // "achievement_statistic_tuning". A surplus key does not compile, but a lacking one leaves a
    // null pointer at the end, which must not become a std::string.
    static constexpr std::array<const char*, ContractStatisticCount> keys{
        "achievement_statistic_orders",
        "achievement_statistic_clean_lights",
        "achievement_statistic_clean_mirrors",
        "achievement_statistic_clean_interior_elements",
        "achievement_statistic_clean_mats",
        "achievement_statistic_clean_seats",
        "achievement_statistic_clean_wheels",
        "achievement_statistic_clean_windows",
        "achievement_statistic_collect_trash",
        "achievement_statistic_apply_foam_on_car",
        "achievement_statistic_assemble_interior_elements",
        "achievement_statistic_disassemble_interior_elements",
        "achievement_statistic_vacuum_interior",
        "achievement_statistic_wash_car",
        "achievement_statistic_wipe_car",
        "achievement_statistic_remove_hard_dirt",
        "achievement_statistic_remove_scratches",
        "achievement_statistic_replace_windows",
        "achievement_statistic_upgrade_garage",
        "achievement_statistic_orders_tier2",
        "achievement_statistic_orders_tier3",
        "achievement_statistic_tuning",
        "achievement_complete_detailing_task",
    };
    const int index = static_cast<int>(statistic);
    if (index < 0 || index >= ContractStatisticCount) throw Engine::ArgumentOutOfRangeException("statistic");
    return keys[static_cast<std::size_t>(index)];
}

std::string EContractStatisticUtil::ToLogName(EContractStatistic statistic)
{
    // Checked here before the call below, so that writing a log line does not throw on a bad
    // value; 23 gives "statistic 23".
    const int index = static_cast<int>(statistic);
    if (index < 0 || index >= ContractStatisticCount) return "statistic " + std::to_string(index);
    return ToLocalizationKey(statistic);
}

} // namespace Career
