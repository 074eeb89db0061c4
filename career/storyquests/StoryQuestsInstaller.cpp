/*
 * Reads the authored quests from their JSON resource when constructed, then at install time binds
 * them, a dialogue manager and a single quest controller in the container.
 */
#include "career/storyquests/StoryQuestsInstaller.h"

#include "career/storyquests/DialogueManager.h"
#include "career/storyquests/StoryQuestController.h"
#include "engine/assets/JsonResource.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"

#include <memory>

namespace Career {

StoryQuestsInstaller::StoryQuestsInstaller() : _settings(Engine::LoadJsonResource<Settings>(ResourceName)) {}

void StoryQuestsInstaller::InstallBindings(Engine::DiContainer& container)
{
    // Copies the list, so the bound vector is separate from _settings.
    container.BindInstance(std::make_shared<std::vector<StoryQuestDefinition>>(_settings.Quests));
    container.BindInstance(std::make_shared<DialogueManager>());
    container.Bind<StoryQuestController>().FromNewObject("StoryQuestController").AsSingle();
}

} // namespace Career
