#pragma once
// The game's achievement assets, one per achievement of the platform account, read from
// content/config/NativeAchievements.json. An entry of an unknown kind is logged and skipped.
#include "engine/serialize/JsonFields.h"
#include "services/gameservices/AScriptableNativeAchievement.h"

#include <memory>
#include <string>
#include <vector>

namespace Services::GameServices {

// One authored asset; the kind picks which settings apply.
struct NativeAchievementEntry {
    std::string Name;
    std::string Kind; // "ClickOnCrown", "CompleteAchievementsTree", "CompleteContractSpecialJob", ...
    std::string GoogleId;
    std::string GameCenterId;
    int Target = 5;
    int TargetLevel = 5;
    bool All = false;
    std::string ContractsPageId;
    int ContractIndex = 0;
    std::string StoryQuestId;
};
DETAILER_SERIALIZE(NativeAchievementEntry, Name, Kind, GoogleId, GameCenterId, Target, TargetLevel, All,
                   ContractsPageId, ContractIndex, StoryQuestId)

struct NativeAchievementsConfig {
    std::vector<NativeAchievementEntry> Achievements;
};
DETAILER_SERIALIZE(NativeAchievementsConfig, Achievements)

class NativeAchievementsCollection {
public:
    static constexpr const char* ResourceName = "NativeAchievements";

    NativeAchievementsCollection() = default;
    explicit NativeAchievementsCollection(const NativeAchievementsConfig& config);

    static NativeAchievementsCollection Load();
    // The asset of that kind with these settings, or null for an unknown kind.
    static std::unique_ptr<AScriptableNativeAchievement> Make(const NativeAchievementEntry& entry);

    const std::vector<std::unique_ptr<AScriptableNativeAchievement>>& achievements() const { return _achievements; }
    void Add(std::unique_ptr<AScriptableNativeAchievement> achievement) { _achievements.push_back(std::move(achievement)); }

private:
    std::vector<std::unique_ptr<AScriptableNativeAchievement>> _achievements;
};

} // namespace Services::GameServices
