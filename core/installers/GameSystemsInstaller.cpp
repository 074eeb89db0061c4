/*
 * Registers the career, detailing tool and car systems with the container. Settings and registries
 * are loaded during install and bound as ready instances. Systems that need loaded settings in
 * their constructor and collaborators from the container go through BindInstanceInjectedLater.
 * Most others are bound by type or template, which leaves their construction to the container, and
 * the story quests bring their own installer.
 */
#include "core/installers/GameSystemsInstaller.h"

#include "car/CarFoamFadeOutController.h"
#include "car/CarLoader.h"
#include "career/auctions/AuctionsHousesRegistry.h"
#include "career/auctions/AuctionsSystem.h"
#include "career/auctions/FakeNamesGenerator.h"
#include "career/auctions/PrepareCarSettings.h"
#include "career/auctions/ScriptableAuctionOffersGenerator.h"
#include "career/collections/CollectionsSystem.h"
#include "career/contracts/ContractsManager.h"
#include "career/contracts/ContractsPagesCollection.h"
#include "content/contracts/ContractsTemplate.h"
#include "career/daily/DailyRewardsSystem.h"
#include "career/dealer/CarDealerSettings.h"
#include "career/dealer/CarDealerSystem.h"
#include "career/garages/GarageController.h"
#include "career/storyquests/StoryQuestsInstaller.h"
#include "core/facade/QZVEngine.h"
#include "content/tools/ToolControllerTemplates.h"
#include "content/tools/WheelGameTemplates.h"
#include "detailing/minigames/RimHolesMiniGame.h"
#include "detailing/tools/ToolsManager.h"
#include "detailing/tools/ToolsSkinsManager.h"
#include "career/garages/GaragesCollection.h"
#include "career/garages/OwnedGaragesManager.h"
#include "career/inventory/CarPartsInventorySystem.h"
#include "career/jobs/GameJobRewardsResolver.h"
#include "career/jobs/GameJobsSystem.h"
#include "career/jobs/PrepareGameJobUtil.h"
#include "career/jobs/TutorialGameJobGenerator.h"
#include "career/jobs/WorldMapGameJobGenerator.h"
#include "career/levels/LevelSystem.h"
#include "career/packs/PartsPackSystem.h"
#include "career/parking/GameJobDeliveryRewardClaimer.h"
#include "career/parking/GameJobDeliverySettings.h"
#include "career/parking/ParkingSettings.h"
#include "career/parking/ParkingSystem.h"
#include "career/popularity/PopularitySystem.h"
#include "career/rewards/RewardSystem.h"
#include "career/rewards/RewardsCollection.h"
#include "career/rewards/RewardsLevelingSystem.h"
#include "career/wallet/IWalletService.h"
#include "career/wallet/ITransactionManager.h"
#include "career/wallet/TransactionManager.h"
#include "career/wallet/WalletService.h"
#include "core/haptics/VibrationsManager.h"
#include "core/settings/GameSettingsManager.h"
#include "detailing/tools/ToolsSettings.h"
#include "detailing/tools/ToolSkinsRewards.h"
#include "detailing/tools/ToolsSkinsRegistry.h"
#include "detailing/tools/ToolsSystem.h"
#include "engine/paint/SpherePainter.h"
#include "engine/core/GameObject.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Template.h"

#include <memory>

namespace Core::Installers {

namespace {

// An instance whose collaborators are injected once every binding exists.
template <typename T>
void BindInstanceInjectedLater(Engine::DiContainer& container, std::shared_ptr<T> instance)
{
    // The object is bound first, so others can resolve it, and its own collaborators arrive later.
    // QueueForInject receives a plain reference, and this function's pointer ends on return, so
    // the pointer given to BindInstance is what has to keep the object alive until the injection.
    // Constructors of such types can't use injected members yet.
    container.BindInstance(instance);
    container.QueueForInject(*instance);
}

// Haptics follow the player's vibration option, read at every pulse.
Engine::Template VibrationsManagerTemplate(Engine::DiContainer& container)
{
    // The function only wraps a factory; the lambda runs when the template is instantiated. It
    // holds the container by reference, so the container must outlive the template.
    return Engine::Template(
        [&container](Engine::Transform* parent) {
            auto* go = Engine::GameObject::Create("VibrationsManager", parent, false);
            auto* manager = go->AddComponent<VibrationsManager>();
            // The lookup waits until the manager is made, so GameSettingsManager need not be bound
            // before this installer runs. Without one, no vibration setting is attached. The inner
            // lambda keeps a raw pointer, so the settings manager must live at least as long as
            // the vibrations manager that calls it.
            if (auto* settings = container.TryResolve<GameSettingsManager>())
                manager->SetVibrationsSetting([settings] { return settings->Settings().Vibrations; });
            return go;
        },
        true, "VibrationsManager");
}

} // namespace

void GameSystemsInstaller::InstallBindings(Engine::DiContainer& container)
{
    // NonLazy has the facade created at container start, even if nothing resolves it. Among the
    // bindings written out in this method only CollectionsSystem shares this; the other types
    // bound for construction wait for their first use.
    container.Bind<QZVEngine>().FromNewObject("QZVEngine").AsSingle().NonLazy();
    container.Bind<Career::AuctionsSystem>().AsSingle();
    // Load() runs right here, during install, and its result is moved into the shared instance, so
    // anything that resolves the registry later gets it already loaded. The other configuration
    // objects bound with BindInstance below follow the same pattern.
    container.BindInstance(std::make_shared<Career::AuctionsHousesRegistry>(Career::AuctionsHousesRegistry::Load()));
    container.BindInstance(std::make_shared<Career::PrepareCarSettings>(Career::PrepareCarSettings::Load()));
    container.BindInstance(std::make_shared<Career::FakeNamesGenerator>(Career::FakeNamesGenerator::Load()));
    // LoadSettings() supplies the constructor argument now, while the generator's collaborators
    // may be bound further down or by another installer. That is why it is queued instead of
    // injected on the spot.
    BindInstanceInjectedLater(container, std::make_shared<Career::ScriptableAuctionOffersGenerator>(
                                             Career::ScriptableAuctionOffersGenerator::LoadSettings()));
    container.Bind<Career::CarPartsInventorySystem>().AsSingle();
    container.BindInstance(std::make_shared<Career::ParkingSettings>(Career::ParkingSettings::Load()));
    container.BindInstance(std::make_shared<Career::GameJobDeliverySettings>(Career::GameJobDeliverySettings::Load()));

    container.BindInstance(std::make_shared<Career::CarDealerSettings>(Career::CarDealerSettings::Load()));
    container.Bind<Career::CarDealerSystem>().AsSingle();
    // A plain BindInstance would leave the collaborators to nobody here, since the container does
    // not construct this object; the helper adds the queued injection.
    BindInstanceInjectedLater(container, std::make_shared<Career::LevelSystem>(Career::LevelSystem::LoadSettings()));
    BindInstanceInjectedLater(container,
                              std::make_shared<Career::RewardsCollection>(Career::RewardsCollection::LoadSettings()));
    container.Bind<Career::RewardSystem>().FromNewObject().AsSingle();
    container.Bind<Career::RewardsLevelingSystem>().FromNewObject().AsSingle();
    BindInstanceInjectedLater(container,
                              std::make_shared<Career::DailyRewardsSystem>(Career::DailyRewardsSystem::LoadSettings()));

    // The garages' data is bound as a loaded instance, whereas the controller and the owned
    // garages manager below are left for the container to build.
    container.BindInstance(std::make_shared<Career::GaragesCollection>(Career::GaragesCollection::Load()));
    container.Bind<Career::GarageController>().FromNewObject("GarageController").AsSingle();
    container.Bind<Career::OwnedGaragesManager>().AsSingle();
    container.Bind<Career::PrepareGameJobUtil>().AsSingle();
    container.Bind<Career::GameJobsSystem>().AsSingle();
    container.Bind<Career::GameJobRewardsResolver>().AsSingle();
    container.Bind<Career::GameJobDeliveryRewardClaimer>().AsSingle();
    container.Bind<Career::ParkingSystem>().AsSingle();
    BindInstanceInjectedLater(container, std::make_shared<Career::WorldMapGameJobGenerator>(
                                             Career::WorldMapGameJobGenerator::LoadSettings()));
    container.Bind<Career::TutorialGameJobGenerator>().AsSingle();
    container.BindInstance(std::make_shared<Career::ContractsPagesCollection>(Career::ContractsPagesCollection::Load()));
    // The manager comes from an authored template instead of an empty new object, so whatever the
    // template sets up arrives together with the component.
    container.Bind<Career::ContractsManager>().FromTemplate(Content::Contracts::ContractsTemplate::Make()).AsSingle();
    container.Bind<Career::CollectionsPhotosStorage>().FromNewObject("CollectionsPhotosStorage").AsSingle();
    container.Bind<Career::CollectionsSystem>().FromNewObject("CollectionsSystem").AsSingle().NonLazy();
    // A nested installer adds its bindings to this same container. It is a local that ends with
    // this method, so nothing it registers may keep a pointer to the installer itself.
    Career::StoryQuestsInstaller storyQuests;
    container.Install(storyQuests);

    container.Bind<Career::PopularitySystem>().AsSingle();

    container.Bind<Detailing::Tools::ToolsSystem>().FromNewObject().AsSingle();
    container.BindInstance(std::make_shared<Detailing::Tools::ToolsSettings>(Detailing::Tools::ToolsSettings::Load()));
    container.BindInstance(
        std::make_shared<Detailing::Tools::ToolsSkinsRegistry>(Detailing::Tools::ToolsSkinsRegistry::Load()));
    container.Bind<Detailing::Tools::ToolsSkinsManager>().FromNewObject("ToolsSkinsManager").AsSingle();
    // Only the interface is listed in Bind, so users must ask for Career::IToolSkinsRewards; this
    // line does not make the concrete type resolvable by its own name. The career code can thus
    // use the rewards without depending on the detailing class.
    container.Bind<Career::IToolSkinsRewards>().To<Detailing::Tools::ToolSkinsRewards>().AsSingle();
    container.Bind<Detailing::Tools::ToolsManager>().FromTemplate(Content::Tools::ToolControllerTemplates::ToolsManagerTemplate()).AsSingle();
    container.Bind<Detailing::Tools::RimHolesMiniGame>().FromTemplate(Content::Tools::WheelGameTemplates::RimHolesMiniGameTemplate()).AsSingle();

    // Wallet and transactions are likewise reachable through their interfaces only, which lets an
    // implementation be swapped here without touching the code that resolves them.
    container.Bind<Career::IWalletService>().To<Career::WalletService>().AsSingle();
    container.Bind<Career::ITransactionManager>().To<Career::TransactionManager>().FromNewObject().AsSingle();
    // Passing the container here only stores it in the template's lambda; nothing is resolved
    // until the manager is instantiated.
    container.Bind<VibrationsManager>().FromTemplate(VibrationsManagerTemplate(container)).AsSingle();
    // The shared painter: rims fill their mud masks with it.
    container.Bind<Engine::SpherePainter>().FromNewObject("SpherePainter").AsSingle();
    container.Bind<Cars::CarFoamFadeOutController>().FromNewObject("CarFoamFadeOutController").AsSingle();
    container.Bind<Cars::CarLoader>().FromNewObject("CarLoader").AsSingle();

    // Being last has no bearing on who can find the packs system: its own injection is queued, and
    // other systems resolve it after the bindings are in place.
    BindInstanceInjectedLater(container,
                              std::make_shared<Career::PartsPackSystem>(Career::PartsPackSystem::LoadSettings()));
}

} // namespace Core::Installers
