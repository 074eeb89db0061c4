/*
 * Reads the character lists on construction, then builds the manager from them and binds it; an id
 * present twice throws in InstallBindings, before anything is bound.
 */
#include "career/characters/CharactersInstaller.h"

#include "career/characters/CharactersDefinitionsManager.h"
#include "engine/assets/JsonResource.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"

#include <memory>

namespace Career {

CharactersInstaller::CharactersInstaller() : _settings(Engine::LoadJsonResource<Settings>(ResourceName)) {}

void CharactersInstaller::InstallBindings(Engine::DiContainer& container)
{
    container.BindInstance(
        std::make_shared<CharactersDefinitionsManager>(_settings.StoryCharacters, _settings.Characters));
}

} // namespace Career
