#pragma once
// The authored tool sets with their tiers (content/config/ToolsSettings.json) and the fixed
// map from each set to the job stages it offers.
#include "career/jobs/EGameJobStage.h"
#include "detailing/tools/ToolsSetInfo.h"
#include "engine/serialize/JsonFields.h"

#include <map>
#include <vector>

namespace Detailing::Tools {

class ToolsSettings {
public:
    static constexpr const char* ResourceName = "ToolsSettings";

    struct Settings {
        std::vector<ToolsSetInfo> Sets; // one per set expected; authored order is kept
    };

    // Logs an error for every set without an entry or without tiers.
    explicit ToolsSettings(Settings settings = {});
    static ToolsSettings Load();

    const std::vector<ToolsSetInfo>& All() const { return _sets; }
    // The first entry of the set; throws InvalidOperationException when there is none.
    const ToolsSetInfo& GetInfo(EToolsSet set) const;
    // The set's stages in their fixed order; empty for a value outside the enum.
    const std::vector<Career::EGameJobStage>& GetTasks(EToolsSet set) const;
    // The sets by unlock level with their tiers and stats, as one information log.
    void PrintSummary() const;
    std::string Summary() const;

private:
    std::vector<ToolsSetInfo> _sets;
    std::map<EToolsSet, std::vector<Career::EGameJobStage>> _toolsSetsActivitiesMap;
};
DETAILER_SERIALIZE(ToolsSettings::Settings, Sets)

} // namespace Detailing::Tools
