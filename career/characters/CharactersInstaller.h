/*
 * Carries the two character lists from configuration to container set-up: they are read from the
 * resource or handed in ready, and the manager gets its own copies.
 */
#pragma once
// Binds the one CharactersDefinitionsManager built from content/config/Characters.json.
#include "career/characters/CharacterDefinition.h"
#include "engine/di/IInstaller.h"
#include "engine/serialize/JsonFields.h"

#include <vector>

namespace Career {

class CharactersInstaller : public Engine::IInstaller {
public:
    static constexpr const char* ResourceName = "Characters";

    struct Settings {
        // An id must be unique across both lists, because the manager keys them in one map.
        std::vector<CharacterDefinitionHolder> StoryCharacters;
        std::vector<CharacterDefinitionHolder> Characters;
    };

    CharactersInstaller();
    explicit CharactersInstaller(Settings settings) : _settings(std::move(settings)) {}

    void InstallBindings(Engine::DiContainer& container) override;

private:
    Settings _settings;
};
DETAILER_SERIALIZE(CharactersInstaller::Settings, StoryCharacters, Characters)

} // namespace Career
