#pragma once
// One authored garage (shown as a studio): its scene, contracts page, purchase and upgrade
// prices, level requirements and delivery gold bonuses per garage level. The three tables may
// differ in length, so every accessor bounds-checks its own table.
#include "engine/serialize/JsonFields.h"

#include <string>
#include <vector>

namespace Career {

struct GarageInfo {
    enum class EGarageType {
        Normal = 0,
        Vexmor = 1, // the partner-brand garage
    };

    std::string Id;
    std::string StudioName;
    EGarageType GarageType = EGarageType::Normal;
    std::string ContractsPageDefinition; // id of the garage's own contracts page
    std::string SceneInfo;               // id of the additive scene the loader loads
    std::string ThumbnailSprite;
    std::vector<int> Prices{0, 10, 15, 20, 25, 30};
    std::vector<int> PlayerLevelRequired{0, 2, 3, 4, 5};
    std::vector<int> GoldBonuses{5, 10, 20, 30, 40};
    std::string ShowIfUnlockedAnotherGarage; // id of the garage that must be owned first; empty for none
    bool DisableRewards = false;
    int LikesReward = 15;
    std::string ToolSkinId;

    const std::string& DisplayName() const { return StudioName; }
    int MaxGarageLevel() const { return static_cast<int>(Prices.size()); }
    // -1 for an empty table.
    int Price() const { return GetUpgradePrice(0); }
    int MinPlayerLevelToUnlock() const { return GetMinPlayerLevelToUpgrade(0); }
    // -1 outside the table.
    int GetUpgradePrice(int currentLevel) const;
    int GetMinPlayerLevelToUpgrade(int currentLevel) const;
    // 0 below level 1; levels past the table keep its last bonus.
    int GetBonusPercentage(int currentLevel) const;
};
DETAILER_SERIALIZE(GarageInfo, Id, StudioName, GarageType, ContractsPageDefinition, SceneInfo, ThumbnailSprite, Prices,
                   PlayerLevelRequired, GoldBonuses, ShowIfUnlockedAnotherGarage, DisableRewards, LikesReward, ToolSkinId)

} // namespace Career
