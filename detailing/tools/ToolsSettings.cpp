/*
 * Holds the authored tool sets and answers questions about them: a set's record, its job stages,
 * and a readable summary. Load reads the JSON resource and passes it to the constructor, which
 * fixes the stage map and reports gaps in the data. Gaps are logged but do not stop construction,
 * so lookups and the summary have to cope with missing sets or tiers in their own way.
 */
#include "detailing/tools/ToolsSettings.h"

#include "engine/assets/JsonResource.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Detailing::Tools {

using Career::EGameJobStage;

ToolsSettings::ToolsSettings(Settings settings)
    : _sets(std::move(settings.Sets)),
      _toolsSetsActivitiesMap{
          {EToolsSet::ExteriorCleaningSet,
           {EGameJobStage::ExteriorFoam, EGameJobStage::PressureWasher, EGameJobStage::WipeWaterExterior}},
          {EToolsSet::GlassCleaningSet,
           {EGameJobStage::CleanWindows, EGameJobStage::CleanLights, EGameJobStage::CleanMirrors}},
          {EToolsSet::InteriorCleaningSet, {EGameJobStage::CleanMats, EGameJobStage::CleanInteriorElements}},
          {EToolsSet::PolishingSet, {EGameJobStage::RemoveHardDirt, EGameJobStage::RemoveScratches}},
          {EToolsSet::TrashRemovalSet, {EGameJobStage::CollectTrash, EGameJobStage::InteriorVacuum}},
          {EToolsSet::WheelCleaningSet, {EGameJobStage::CleanWheels}},
          {EToolsSet::StainRemovalSet, {EGameJobStage::CleanSeats}},
          {EToolsSet::WindowsReplacementSet, {EGameJobStage::ReplaceWindow}},
      }
{
    // Walks the enum by number, which relies on the sets being numbered from 0 to ToolsSetCount -
    // 1 without gaps. A new set needs an entry in the map above as well, since this check looks at
    // the authored data only.
    for (int value = 0; value < ToolsSetCount; ++value) {
        const auto set = static_cast<EToolsSet>(value);
        // Finds the first entry of the set, the same one GetInfo returns, so a second entry for
        // that set is not checked for tiers.
        const auto it = std::find_if(_sets.begin(), _sets.end(), [set](const ToolsSetInfo& info) { return info.ToolsSet == set; });
        if (it == _sets.end())
            Engine::Log::Error("[ToolsSettings] no entry for " + ToString(set));
        else if (it->Tiers.empty())
            Engine::Log::Error("[ToolsSettings] " + ToString(set) + " has no tiers");
    }
}

ToolsSettings ToolsSettings::Load() { return ToolsSettings(Engine::LoadJsonResource<Settings>(ResourceName)); }

const ToolsSetInfo& ToolsSettings::GetInfo(EToolsSet set) const
{
    for (const ToolsSetInfo& info : _sets)
        if (info.ToolsSet == set)
            return info;
    // A set that was merely logged as missing at construction ends up here when someone asks for
    // it.
    throw Engine::InvalidOperationException("Sequence contains no matching element: " + ToString(set));
}

const std::vector<EGameJobStage>& ToolsSettings::GetTasks(EToolsSet set) const
{
    // Static, because the method returns a reference that must stay valid after the call.
    static const std::vector<EGameJobStage> None;
    const auto it = _toolsSetsActivitiesMap.find(set);
    return it == _toolsSetsActivitiesMap.end() ? None : it->second;
}

std::string ToolsSettings::Summary() const
{
    // Pointers are sorted in place of the records, so _sets keeps its authored order and nothing
    // is copied.
    std::vector<const ToolsSetInfo*> sorted;
    for (const ToolsSetInfo& info : _sets)
        sorted.push_back(&info);
    // A set without tiers counts as level 0 here, which avoids reading Tiers[0] of an empty list
    // and puts the set among the first.
    const auto unlockLevel = [](const ToolsSetInfo* info) { return info->Tiers.empty() ? 0 : info->Tiers[0].PlayerLevel; };
    // The stable sort keeps authored order between equal levels: sets A, B and C with unlock
    // levels 5, 0 and 5 come out as B, A, C.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const ToolsSetInfo* a, const ToolsSetInfo* b) { return unlockLevel(a) < unlockLevel(b); });

    std::string text = "-- TOOLS SUMMARY --\n";
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const ToolsSetInfo& info = *sorted[i];
        // The number in brackets is the position after sorting, not the enum value.
        text += Engine::Format("[{0}] {1}\n", i, ToString(info.ToolsSet));
        text += Engine::Format("    MinPlayerLevel: {0}\n", unlockLevel(&info));
        if (!info.Tiers.empty()) {
            text += "    TIERS\n";
            for (std::size_t j = 0; j < info.Tiers.size(); ++j) {
                const ToolsSetTier& tier = info.Tiers[j];
                text += Engine::Format("        Tier {0}\n", j);
                text += Engine::Format("            Player Level: {0}\n", tier.PlayerLevel);
                text += Engine::Format("            Upgrade Price: {0}\n", tier.UpgradePrice);
                text += "            Stats\n";
                for (const ToolStat& stat : tier.Stats)
                    text += Engine::Format("                {0}: {1}\n", ToString(stat.ToolStatType), stat.Value);
            }
        }
        text += "\n\n";
    }
    return text;
}

void ToolsSettings::PrintSummary() const { Engine::Log::Info(Summary()); }

} // namespace Detailing::Tools
