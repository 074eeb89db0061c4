/*
 * Reports one story quest as all or nothing, at start and on each quest-completed signal, unless
 * the platform already has it completed.
 */
#include "services/gameservices/ScriptableAchievementCompleteStoryQuest.h"

#include "career/storyquests/StoryQuestController.h"
#include "core/signals/GameSignals.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"

namespace Services::GameServices {

void ScriptableAchievementCompleteStoryQuest::Inject(Engine::DiContainer& container)
{
    AScriptableNativeAchievement::Inject(container);
    _storyQuests = container.Resolve<Career::StoryQuestController>();
}

void ScriptableAchievementCompleteStoryQuest::Initialize()
{
    if (IsCompletedOnPlatform()) return;
    Check();
    _subscription = signalBus().Subscribe<Core::Signals::StoryQuestCompleted>([this] { Check(); });
}

// The signal may concern another quest, so the controller is asked about this id every time.
void ScriptableAchievementCompleteStoryQuest::Check()
{
    ReportProgress(_storyQuests->IsQuestCompleted(_storyQuestId) ? 100.0f : 0.0f);
}

} // namespace Services::GameServices
