/*
 * Checks that the game's own composition can supply the career systems. A test starts the project
 * context, then loads the main scene, and only after that takes the main container to resolve
 * from. Resolving is half of the check: settings, job and text assets must also hold data, so an
 * empty asset fails too.
 */
#include "career/analytics/ICareerAnalytics.h"
#include "career/jobs/GameJobHolder.h"
#include "career/jobs/GameJobsCustomerTexts.h"
#include "career/characters/CharactersDefinitionsManager.h"
#include "career/jobs/TutorialGameJobGenerator.h"
#include "career/jobs/WorldMapGameJobGenerator.h"
#include "career/levels/LevelSystem.h"
#include "career/rewards/LevelsRequiredExp.h"
#include "career/wallet/ITransactionManager.h"
#include "career/wallet/IWalletService.h"
#include "core/installers/GameComposition.h"
#include "detailing/tools/ToolsSettings.h"
#include "detailing/tools/ToolsSystem.h"
#include "platform/analytics/LocalAnalyticsSdk.h"
#include "services/analytics/AnalyticsManager.h"
#include "tests/support/FrameDriver.h"

#include <algorithm>

namespace {

class CareerBindingsTest : public Engine::Testing::FrameDriver {
protected:
    Core::Installers::GameComposition game{world()};
};

TEST_F(CareerBindingsTest, MainSceneResolvesTheCareerSystemsAndTheirAssets)
{
    game.StartProjectContext();
    game.LoadMainScene();
    Engine::DiContainer& main = *game.mainContainer();

    // A value above 0 shows that the level table reached the system, not just that the system
    // exists.
    EXPECT_GT(main.Resolve<Career::LevelSystem>()->GetNextLevelExp(1), 0);
    EXPECT_FALSE(main.Resolve<Detailing::Tools::ToolsSettings>()->All().empty());
    EXPECT_NE(main.Resolve<Detailing::Tools::ToolsSystem>(), nullptr);
    EXPECT_NE(main.Resolve<Career::IWalletService>(), nullptr);
    EXPECT_NE(main.Resolve<Career::ITransactionManager>(), nullptr);
    EXPECT_FALSE(main.Resolve<Career::TutorialGameJobs>()->Jobs.empty());
    EXPECT_FALSE(main.Resolve<Career::GameJobsCustomerTexts>()->Texts.empty());
    EXPECT_FALSE(main.Resolve<Career::LevelsRequiredExp>(Career::LevelsRequiredExp::BindingId)->NextLevelExp.empty());
    // The experience table is bound under an id only, so a lookup without the id finds nothing;
    // TryResolve returns null in that case.
    EXPECT_EQ(main.TryResolve<Career::LevelsRequiredExp>(), nullptr);
    EXPECT_NE(main.Resolve<Career::WorldMapGameJobGenerator>(), nullptr);
    EXPECT_NE(main.Resolve<Career::TutorialGameJobGenerator>(), nullptr);
    EXPECT_FALSE(main.Resolve<Career::CharactersDefinitionsManager>()->Characters().empty());
}

TEST_F(CareerBindingsTest, CareerSystemsReportToTheOneAnalyticsManager)
{
    game.StartProjectContext();
    game.LoadMainScene();
    Engine::DiContainer& main = *game.mainContainer();

    // Career systems resolve the interface: it must be the game's one manager, writing to the SDK.
    Career::ICareerAnalytics* analytics = main.Resolve<Career::ICareerAnalytics>();
    // The cast turns the manager's address into that of its ICareerAnalytics part, which may
    // differ, so both sides compare as the same type.
    EXPECT_EQ(analytics, static_cast<Career::ICareerAnalytics*>(main.Resolve<Services::AnalyticsManager>()));
    // The local SDK keeps the names of the events it was given; a report made through the
    // interface has to end up there with the level joined on, 7 as LevelUp_7.
    auto* sdk = dynamic_cast<Platform::Analytics::LocalAnalyticsSdk*>(main.Resolve<Platform::Analytics::IAnalyticsSdk>());
    ASSERT_NE(sdk, nullptr);
    analytics->LevelUp(7);
    const std::vector<std::string> names = sdk->DesignEventNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "LevelUp_7"), names.end());
}

} // namespace
