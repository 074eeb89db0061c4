/*
 * Ties one story quest id to a platform achievement. The constructor stores the id and Inject
 * supplies the controller that knows the quest's state, so Inject has to run before Initialize.
 */
#pragma once
// Completing one story quest; 0 is reported while it is open.
#include "services/gameservices/AScriptableNativeAchievement.h"

namespace Career {
class StoryQuestController;
} // namespace Career

namespace Services::GameServices {

class ScriptableAchievementCompleteStoryQuest final : public AScriptableNativeAchievement {
public:
    ScriptableAchievementCompleteStoryQuest(std::string name, std::string googleId, std::string storyQuestId)
        : AScriptableNativeAchievement(std::move(name), std::move(googleId)), _storyQuestId(std::move(storyQuestId))
    {
    }
    void Inject(Engine::DiContainer& container) override;
    void Initialize() override;

private:
    void Check();
    std::string _storyQuestId;
    // Null until Inject; Check uses it without a test.
    Career::StoryQuestController* _storyQuests = nullptr;
};

} // namespace Services::GameServices
