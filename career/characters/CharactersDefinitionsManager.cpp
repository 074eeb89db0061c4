#include "career/characters/CharactersDefinitionsManager.h"

#include "core/ravkit/utils/ListExtensions.h"
#include "engine/assets/TextResources.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/serialize/Json.h"

#include <stdexcept>

namespace Career {

CharacterDefinitionLoad::CharacterDefinitionLoad(std::string address) : _address(std::move(address))
{
    const auto text = Engine::TextResources::Load(_address);
    if (!text) {
        Engine::Log::Error("Character definition " + _address + " is missing");
        return;
    }
    auto definition = std::make_unique<CharacterDefinition>();
    std::string error;
    if (!Engine::Json::TryParse(*text, *definition, error)) {
        Engine::Log::Error("Character definition " + _address + " does not read: " + error);
        return;
    }
    _definition = std::move(definition);
}

CharactersDefinitionsManager::CharactersDefinitionsManager(std::vector<CharacterDefinitionHolder> storyCharacters,
                                                           std::vector<CharacterDefinitionHolder> characters)
    : _storyCharacters(std::move(storyCharacters)), _characters(std::move(characters))
{
    for (const auto& holder : _storyCharacters)
        Add(holder);
    for (const auto& holder : _characters)
        Add(holder);
}

void CharactersDefinitionsManager::Add(const CharacterDefinitionHolder& holder)
{
    if (!_assetsById.emplace(holder.Id, holder.Asset).second)
        throw std::invalid_argument("An item with the same key has already been added. Key: " + holder.Id);
}

std::shared_ptr<CharacterDefinitionLoad> CharactersDefinitionsManager::LoadCharacterDefinition(const std::string& id) const
{
    const auto it = _assetsById.find(id);
    if (it == _assetsById.end())
        throw Engine::KeyNotFoundException("The given key '" + id + "' was not present in the dictionary.");
    return std::make_shared<CharacterDefinitionLoad>(it->second);
}

std::vector<std::string> CharactersDefinitionsManager::GetRandomIdsIncludedInJobsGenerator(int max)
{
    // The list itself is shuffled, each call carrying on from the last order: the shuffle never
    // leaves its current first item in front, so from a fixed order the same customer would never
    // come up. A seeded caller gets the same picks by seeding the generator.
    const auto picked = Ravkit::Modules::Utils::ListExtensions::GetRandomMaxElements(_characters, max);
    std::vector<std::string> ids;
    for (const auto& holder : picked)
        ids.push_back(holder.Id);
    return ids;
}

} // namespace Career
