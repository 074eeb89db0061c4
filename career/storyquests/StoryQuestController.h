#pragma once
// The active story quest as the application flow reads it. The quests are authored
// definitions; a saved quest id without one is logged and counts as no quest.
#include "career/storyquests/StoryQuestDefinition.h"
#include "engine/routines/Routine.h"
#include "tutorial/EGameLocation.h"

#include <string>
#include <vector>

namespace Engine {
class DiContainer;
} // namespace Engine
namespace Persistent {
class IPersistentManager;
} // namespace Persistent

namespace Career {

struct StoryQuestsState;

class StoryQuestController {
public:
    void Inject(Engine::DiContainer& container);
    void SetDefinitions(std::vector<StoryQuestDefinition> definitions) { _definitions = std::move(definitions); }

    void Initialize();
    bool IsQuestActive();
    // Null when no quest is active or its definition is missing.
    const StoryQuestDefinition* GetCurrentQuestDefinition();
    int GetCurrentStep();
    bool IsQuestCompleted(const std::string& questId);
    // Plays the active quest's steps that target this location; ends at once when none does.
    Engine::Routine Co_HandleNewLocation(Tutorial::EGameLocation location);

private:
    StoryQuestsState* State();

    Persistent::IPersistentManager* _persistent = nullptr;
    std::vector<StoryQuestDefinition> _definitions;
};

} // namespace Career
