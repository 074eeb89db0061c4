#pragma once
// One character of the game: a customer or a story character. Loaded by address on demand
// (content/characters/<address>.json), so its pictures are only held while a screen shows it.
#include "engine/serialize/JsonFields.h"

#include <string>

namespace Career {

struct CharacterDefinition {
    std::string Id;
    std::string CharacterName = "Dorrik";
    // Sprite addresses.
    std::string RoundedPortrait;
    std::string DialogueSprite;
    std::string AchievementsRewardSprite;
};
DETAILER_SERIALIZE(CharacterDefinition, Id, CharacterName, RoundedPortrait, DialogueSprite, AchievementsRewardSprite)

// The holder's Id is the key; it is expected to equal the asset's Id.
struct CharacterDefinitionHolder {
    std::string Id;
    std::string Asset; // address of the CharacterDefinition
};
DETAILER_SERIALIZE(CharacterDefinitionHolder, Id, Asset)

} // namespace Career
