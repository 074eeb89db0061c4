#include "career/storyquests/StoryQuestController.h"

#include "career/storyquests/StoryQuestsState.h"
#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"

namespace Career {

void StoryQuestController::Inject(Engine::DiContainer& container)
{
    _persistent = container.Resolve<Persistent::IPersistentManager>();
}

StoryQuestsState* StoryQuestController::State()
{
    auto game = _persistent->GetInstance<Persistent::GameState>();
    return game ? game->StoryQuests.get() : nullptr;
}

void StoryQuestController::Initialize()
{
    if (IsQuestActive() && !GetCurrentQuestDefinition())
        Engine::Log::Info("Couldn't find quest definition for id: " + State()->ActiveQuestId);
}

bool StoryQuestController::IsQuestActive()
{
    StoryQuestsState* state = State();
    return state && !state->ActiveQuestId.empty();
}

const StoryQuestDefinition* StoryQuestController::GetCurrentQuestDefinition()
{
    if (!IsQuestActive()) return nullptr;
    for (const StoryQuestDefinition& definition : _definitions)
        if (definition.Id == State()->ActiveQuestId) return &definition;
    return nullptr;
}

int StoryQuestController::GetCurrentStep()
{
    StoryQuestsState* state = State();
    return state ? state->ActiveQuestStep : 0;
}

bool StoryQuestController::IsQuestCompleted(const std::string& questId)
{
    const StoryQuestsState* state = State();
    if (!state || !state->CompletedQuests) return false;
    for (const std::string& completed : *state->CompletedQuests)
        if (completed == questId) return true;
    return false;
}

Engine::Routine StoryQuestController::Co_HandleNewLocation(Tutorial::EGameLocation /*location*/) { co_return; }

} // namespace Career
