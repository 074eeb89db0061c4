#include "core/installers/GameSystemsInstaller.h"

#include "career/daily/DailyRewardsSystem.h"
#include "career/garages/GaragesCollection.h"
#include "career/garages/OwnedGaragesManager.h"
#include "career/inventory/CarPartsInventorySystem.h"
#include "career/jobs/PrepareGameJobUtil.h"
#include "career/jobs/TutorialGameJobGenerator.h"
#include "career/jobs/WorldMapGameJobGenerator.h"
#include "career/levels/LevelSystem.h"
#include "career/popularity/PopularitySystem.h"
#include "career/wallet/IWalletService.h"
#include "career/wallet/ITransactionManager.h"
#include "career/wallet/TransactionManager.h"
#include "career/wallet/WalletService.h"
#include "detailing/tools/ToolsSettings.h"
#include "detailing/tools/ToolsSystem.h"
#include "engine/di/DiContainer.h"

#include <memory>

namespace Core::Installers {

void GameSystemsInstaller::InstallBindings(Engine::DiContainer& container)
{
    container.Bind<Career::CarPartsInventorySystem>().AsSingle();

    auto levelSystem = std::make_shared<Career::LevelSystem>(Career::LevelSystem::LoadSettings());
    container.BindInstance(levelSystem);
    container.QueueForInject(*levelSystem);

    auto dailyRewards = std::make_shared<Career::DailyRewardsSystem>(Career::DailyRewardsSystem::LoadSettings());
    container.BindInstance(dailyRewards);
    container.QueueForInject(*dailyRewards);

    container.BindInstance(std::make_shared<Career::GaragesCollection>(Career::GaragesCollection::Load()));
    container.Bind<Career::OwnedGaragesManager>().AsSingle();
    container.Bind<Career::PrepareGameJobUtil>().AsSingle();
    auto worldMapGenerator =
        std::make_shared<Career::WorldMapGameJobGenerator>(Career::WorldMapGameJobGenerator::LoadSettings());
    container.BindInstance(worldMapGenerator);
    container.QueueForInject(*worldMapGenerator);
    container.Bind<Career::TutorialGameJobGenerator>().AsSingle();

    container.Bind<Career::PopularitySystem>().AsSingle();

    container.Bind<Detailing::Tools::ToolsSystem>().FromNewObject().AsSingle();
    container.BindInstance(std::make_shared<Detailing::Tools::ToolsSettings>(Detailing::Tools::ToolsSettings::Load()));

    container.Bind<Career::IWalletService>().To<Career::WalletService>().AsSingle();
    container.Bind<Career::ITransactionManager>().To<Career::TransactionManager>().FromNewObject().AsSingle();
}

} // namespace Core::Installers
