#pragma once
// The localization key of each contract statistic.
#include "career/contracts/EContractStatistic.h"

#include <string>

namespace Career {

inline constexpr int ContractStatisticCount = 23;

class EContractStatisticUtil {
public:
    // Throws ArgumentOutOfRangeException("statistic") outside the enumeration.
    static std::string ToLocalizationKey(EContractStatistic statistic);
    // For log lines: the key, or "statistic N" outside the enumeration.
    static std::string ToLogName(EContractStatistic statistic);
};

} // namespace Career
