#pragma once
// Random world-map orders from a small configuration (content/config/WorldMapGameJobGenerator.json).
// Contract special jobs call it with the global generator seeded, so the order and number of
// its random draws are fixed: tier, car, customer, message, group count, groups, then Prepare.
#include "career/jobs/GameJobGeneratorConfig.h"
#include "career/jobs/IGameJobGenerator.h"
#include "engine/serialize/JsonFields.h"

#include <vector>

namespace Engine {
class DiContainer;
}
namespace Persistent {
class IPersistentManager;
}
namespace Core::Catalogues {
class CarsCollection;
}
namespace Detailing::Tools {
class ToolsSettings;
class ToolsSystem;
} // namespace Detailing::Tools

namespace Career {

class CharactersDefinitionsManager;
class PrepareGameJobUtil;
struct GameJobsCustomerTexts;

class WorldMapGameJobGenerator final : public IGameJobGenerator<GameJobGeneratorConfig> {
public:
    static constexpr const char* ResourceName = "WorldMapGameJobGenerator";
    static constexpr int JobLifetimeSeconds = 1800;

    struct TierSettings {
        int Tier = 1; // 1 to 3
        int RewardGold = 0;
        int RewardExp = 0;
    };

    struct Settings {
        std::vector<TierSettings> Tiers;
        float VideoGameJobGoldPercentageBonus = 0.5f;
        float PremiumGameJobGoldPercentageBonus = 1.0f;
        int PremiumGameJobPrice = 30;
    };

    struct Collaborators {
        Persistent::IPersistentManager* Persistent = nullptr;
        PrepareGameJobUtil* Prepare = nullptr;
        Detailing::Tools::ToolsSystem* ToolsSystem = nullptr;
        const Detailing::Tools::ToolsSettings* ToolsSettings = nullptr;
        const Core::Catalogues::CarsCollection* Cars = nullptr;
        CharactersDefinitionsManager* Characters = nullptr;
        const GameJobsCustomerTexts* CustomerTexts = nullptr;
    };

    WorldMapGameJobGenerator() = default;
    explicit WorldMapGameJobGenerator(Settings settings) : _settings(std::move(settings)) {}
    static Settings LoadSettings();

    void Inject(Engine::DiContainer& container);
    void Construct(const Collaborators& collaborators) { _c = collaborators; }

    // Throws ArgumentOutOfRangeException for a price type outside the enum and
    // InvalidOperationException for a reward tier without a row.
    std::shared_ptr<GameJob> Generate(const GameJobGeneratorConfig& config) override;

    // How many stage groups a job gets after n jobs completed since the tutorial.
    static std::pair<int, int> GroupCountRange(int jobsCompletedAfterTutorial);

private:
    const TierSettings& TierRow(int tier) const;
    std::string GetCarId(const GameJobGeneratorConfig& config) const;
    void EnableTasks(GameJob& job, int groupCount) const;

    Settings _settings;
    Collaborators _c;
};
DETAILER_SERIALIZE(WorldMapGameJobGenerator::TierSettings, Tier, RewardGold, RewardExp)
DETAILER_SERIALIZE(WorldMapGameJobGenerator::Settings, Tiers, VideoGameJobGoldPercentageBonus,
                   PremiumGameJobGoldPercentageBonus, PremiumGameJobPrice)

} // namespace Career
