#include "core/installers/DataAssetsInstaller.h"

#include "career/jobs/GameJobHolder.h"
#include "career/jobs/GameJobsCustomerTexts.h"
#include "career/rewards/LevelsRequiredExp.h"
#include "core/catalogues/CarsCollection.h"
#include "core/catalogues/PredefinedCarPaintColors.h"
#include "engine/assets/JsonResource.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"

#include <memory>

namespace Core::Installers {

void DataAssetsInstaller::InstallBindings(Engine::DiContainer& container)
{
    container.BindInstance(std::make_shared<Catalogues::CarsCollection>(Catalogues::CarsCollection::Load()));
    container.BindInstance(std::make_shared<Catalogues::PredefinedCarPaintColors>(Catalogues::PredefinedCarPaintColors::Load()));
    container.BindInstance(std::make_shared<Career::TutorialGameJobs>(Career::TutorialGameJobs::Load()));
    container
        .BindInstance(std::make_shared<Career::LevelsRequiredExp>(
            Engine::LoadJsonResource<Career::LevelsRequiredExp>(Career::LevelsRequiredExp::ResourceName)))
        .WithId(Career::LevelsRequiredExp::BindingId);
    container.BindInstance(std::make_shared<Career::GameJobsCustomerTexts>(Career::GameJobsCustomerTexts::Load()));
}

} // namespace Core::Installers
