#pragma once
// Binds the authored story quests (content/config/StoryQuests.json), the controller that plays
// them and the dialogue manager their dialogue steps show through.
#include "career/storyquests/StoryQuestDefinition.h"
#include "engine/di/IInstaller.h"
#include "engine/serialize/JsonFields.h"

#include <vector>

namespace Career {

class StoryQuestsInstaller : public Engine::IInstaller {
public:
    static constexpr const char* ResourceName = "StoryQuests";

    struct Settings {
        std::vector<StoryQuestDefinition> Quests;
    };

    StoryQuestsInstaller();
    explicit StoryQuestsInstaller(Settings settings) : _settings(std::move(settings)) {}

    void InstallBindings(Engine::DiContainer& container) override;

private:
    Settings _settings;
};
DETAILER_SERIALIZE(StoryQuestsInstaller::Settings, Quests)

} // namespace Career
