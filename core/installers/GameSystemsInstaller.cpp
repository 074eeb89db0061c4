#include "core/installers/GameSystemsInstaller.h"

#include "career/jobs/PrepareGameJobUtil.h"
#include "career/jobs/TutorialGameJobGenerator.h"
#include "career/jobs/WorldMapGameJobGenerator.h"
#include "career/levels/LevelSystem.h"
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
    auto levelSystem = std::make_shared<Career::LevelSystem>(Career::LevelSystem::LoadSettings());
    container.BindInstance(levelSystem);
    container.QueueForInject(*levelSystem);

    container.Bind<Career::PrepareGameJobUtil>().AsSingle();
    auto worldMapGenerator =
        std::make_shared<Career::WorldMapGameJobGenerator>(Career::WorldMapGameJobGenerator::LoadSettings());
    container.BindInstance(worldMapGenerator);
    container.QueueForInject(*worldMapGenerator);
    container.Bind<Career::TutorialGameJobGenerator>().AsSingle();

    container.Bind<Detailing::Tools::ToolsSystem>().FromNewObject().AsSingle();
    container.BindInstance(std::make_shared<Detailing::Tools::ToolsSettings>(Detailing::Tools::ToolsSettings::Load()));

    container.Bind<Career::IWalletService>().To<Career::WalletService>().AsSingle();
    container.Bind<Career::ITransactionManager>().To<Career::TransactionManager>().FromNewObject().AsSingle();
}

} // namespace Core::Installers
