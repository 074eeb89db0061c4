/*
 * Binds the two tutorial controllers of the main scene, the detailing one from its authored
 * template and the general one on a new object.
 */
#include "core/installers/TutorialInstaller.h"

#include "content/tutorial/DetailingTutorialTemplate.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "tutorial/DetailingTutorialController.h"
#include "tutorial/TutorialController.h"

namespace Core::Installers {

void TutorialInstaller::InstallBindings(Engine::DiContainer& container)
{
    container.Bind<Tutorial::DetailingTutorialController>().FromTemplate(Content::DetailingTutorialTemplate()).AsSingle();
    // Listing the class and its interface together makes both resolve to the same controller, so
    // its state is not split.
    container.Bind<Tutorial::TutorialController, Tutorial::ITutorialController>()
        .To<Tutorial::TutorialController>()
        .FromNewObject()
        .AsSingle();
}

} // namespace Core::Installers
