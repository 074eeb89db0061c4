/*
 * Builds the game's configuration objects and binds each as a ready instance, so whatever resolves
 * one shares the same object. Data behind the Load calls is read while the container installs,
 * whereas the icon sets receive only a function to call later. Nothing here is resolved from the
 * container.
 */
#include "core/installers/DataAssetsInstaller.h"

#include "career/jobs/GameJobHolder.h"
#include "career/jobs/GameJobsCustomerTexts.h"
#include "career/rewards/LevelsRequiredExp.h"
#include "content/ui/CatalogueArt.h"
#include "core/catalogues/ActivityIcons.h"
#include "core/catalogues/CarPartCategoryIcons.h"
#include "core/catalogues/CarsCollection.h"
#include "core/catalogues/PredefinedCarPaintColors.h"
#include "core/catalogues/ScratchTexturesCollection.h"
#include "core/catalogues/SeatDamageTexturesCollection.h"
#include "core/catalogues/ToolsIcons.h"
#include "engine/assets/JsonResource.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"

#include <memory>

namespace Core::Installers {

void DataAssetsInstaller::InstallBindings(Engine::DiContainer& container)
{
    // This function is called now and its result handed over, unlike the icon functions below,
    // which are passed uncalled.
    container.BindInstance(std::make_shared<Catalogues::ScratchTexturesCollection>(Content::CatalogueArt::ScratchTextures()));
    container.BindInstance(std::make_shared<Catalogues::CarsCollection>(Catalogues::CarsCollection::Load()));
    container.BindInstance(
        std::make_shared<Catalogues::SeatDamageTexturesCollection>(Content::CatalogueArt::SeatDamageTextures()));
    container.BindInstance(std::make_shared<Catalogues::PredefinedCarPaintColors>(Catalogues::PredefinedCarPaintColors::Load()));
    // Icons are drawn the first time each is shown.
    container.BindInstance(std::make_shared<Catalogues::ActivityIcons>(&Content::CatalogueArt::ActivityIcon));
    container.BindInstance(std::make_shared<Catalogues::ToolsIcons>(&Content::CatalogueArt::ToolIcon));
    container.BindInstance(std::make_shared<Career::TutorialGameJobs>(Career::TutorialGameJobs::Load()));
    // The level table comes from its JSON resource and is the one binding here with an id, so a
    // request for it has to name BindingId.
    container
        .BindInstance(std::make_shared<Career::LevelsRequiredExp>(
            Engine::LoadJsonResource<Career::LevelsRequiredExp>(Career::LevelsRequiredExp::ResourceName)))
        .WithId(Career::LevelsRequiredExp::BindingId);
    // Passes the function itself, as for the activity and tool icons.
    container.BindInstance(std::make_shared<Catalogues::CarPartCategoryIcons>(&Content::CatalogueArt::CarPartCategoryIcon));
    container.BindInstance(std::make_shared<Career::GameJobsCustomerTexts>(Career::GameJobsCustomerTexts::Load()));
}

} // namespace Core::Installers
