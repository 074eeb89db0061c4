/*
 * Turns the achievements config into live objects. Load reads the JSON resource, the constructor
 * walks its entries, and Make picks a class by the Kind text and passes on the settings that class
 * takes. The collection owns the results; they get their services and subscriptions later, through
 * each achievement's Inject and Initialize.
 */
#include "services/gameservices/NativeAchievementsCollection.h"

#include "engine/assets/JsonResource.h"
#include "engine/core/Log.h"
#include "services/gameservices/ScriptableAchievementClickOnCrown.h"
#include "services/gameservices/ScriptableAchievementCompleteAchievementsTree.h"
#include "services/gameservices/ScriptableAchievementCompleteContractSpecialJob.h"
#include "services/gameservices/ScriptableAchievementCompleteDetailingJobs.h"
#include "services/gameservices/ScriptableAchievementCompleteStoryQuest.h"
#include "services/gameservices/ScriptableAchievementReachLevel.h"
#include "services/gameservices/ScriptableAchievementTuneCars.h"
#include "services/gameservices/ScriptableAchievementUnlockAllToolsSets.h"
#include "services/gameservices/ScriptableAchievementUnlockGarages.h"

namespace Services::GameServices {

NativeAchievementsCollection::NativeAchievementsCollection(const NativeAchievementsConfig& config)
{
    // The result keeps the config's order, and a bad entry costs only itself: of three entries
    // with a misspelt second Kind, the first and third are kept.
    for (const NativeAchievementEntry& entry : config.Achievements) {
        if (auto achievement = Make(entry)) {
            _achievements.push_back(std::move(achievement));
            continue;
        }
        Engine::Log::Error("[NativeAchievements] " + entry.Name + " has an unknown kind \"" + entry.Kind +
                           "\"; it is skipped");
    }
}

NativeAchievementsCollection NativeAchievementsCollection::Load()
{
    return NativeAchievementsCollection(Engine::LoadJsonResource<NativeAchievementsConfig>(ResourceName));
}

// Kind is compared exactly, case included. A new kind needs a branch here, or its entries reach
// the null at the end and the constructor skips them.
std::unique_ptr<AScriptableNativeAchievement> NativeAchievementsCollection::Make(const NativeAchievementEntry& e)
{
    if (e.Kind == "ClickOnCrown") return std::make_unique<ScriptableAchievementClickOnCrown>(e.Name, e.GoogleId);
    if (e.Kind == "CompleteAchievementsTree")
        return std::make_unique<ScriptableAchievementCompleteAchievementsTree>(e.Name, e.GoogleId, e.ContractsPageId);
    if (e.Kind == "CompleteContractSpecialJob")
        return std::make_unique<ScriptableAchievementCompleteContractSpecialJob>(e.Name, e.GoogleId, e.ContractsPageId,
                                                                                 e.ContractIndex);
    // An entry built without setting Target passes 5 here, the struct's default.
    if (e.Kind == "CompleteDetailingJobs")
        return std::make_unique<ScriptableAchievementCompleteDetailingJobs>(e.Name, e.GoogleId, e.Target);
    if (e.Kind == "CompleteStoryQuest")
        return std::make_unique<ScriptableAchievementCompleteStoryQuest>(e.Name, e.GoogleId, e.StoryQuestId);
    // This kind reads TargetLevel; a number put in Target has no effect on it.
    if (e.Kind == "ReachLevel") return std::make_unique<ScriptableAchievementReachLevel>(e.Name, e.GoogleId, e.TargetLevel);
    if (e.Kind == "TuneCars") return std::make_unique<ScriptableAchievementTuneCars>(e.Name, e.GoogleId, e.Target);
    if (e.Kind == "UnlockAllToolsSets") return std::make_unique<ScriptableAchievementUnlockAllToolsSets>(e.Name, e.GoogleId);
    // The one kind that reads All; Target is handed over with it whichever way the flag is set.
    if (e.Kind == "UnlockGarages")
        return std::make_unique<ScriptableAchievementUnlockGarages>(e.Name, e.GoogleId, e.All, e.Target);
    return nullptr;
}

} // namespace Services::GameServices
