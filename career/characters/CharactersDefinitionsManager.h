#pragma once
// Every character by id: loads a character's definition on request and picks random customers
// for new jobs and auction offers (job characters only, never story characters).
#include "career/characters/CharacterDefinition.h"
#include "career/characters/CharacterDefinitionLoad.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Career {

class CharactersDefinitionsManager {
public:
    // Story characters first, then job characters; an id present twice throws
    // std::invalid_argument, so installation fails.
    CharactersDefinitionsManager(std::vector<CharacterDefinitionHolder> storyCharacters,
                                 std::vector<CharacterDefinitionHolder> characters);

    // Throws KeyNotFoundException for an id no holder has.
    std::shared_ptr<CharacterDefinitionLoad> LoadCharacterDefinition(const std::string& id) const;
    // Up to max job-character ids in random order: the job characters are shuffled in place
    // (from the order the previous call left) and the first max are taken.
    std::vector<std::string> GetRandomIdsIncludedInJobsGenerator(int max);

    const std::vector<CharacterDefinitionHolder>& StoryCharacters() const { return _storyCharacters; }
    const std::vector<CharacterDefinitionHolder>& Characters() const { return _characters; }

private:
    void Add(const CharacterDefinitionHolder& holder);

    std::vector<CharacterDefinitionHolder> _storyCharacters;
    std::vector<CharacterDefinitionHolder> _characters;
    std::map<std::string, std::string> _assetsById;
};

} // namespace Career
