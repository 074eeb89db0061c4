#pragma once
// Plays the authored story quests: a quest starts when a reward pays it out, its steps run one
// after another when the player arrives at each step's location (dialogues close, story jobs
// get completed), and the last step claims the quest's reward with its popups. At most one
// quest is active; its progress lives in the save.
//
// The completion writes the save with the quest past its last step, then keeps it from being
// written until the reward, the completed id and the cleared quest are all in it: a run that
// ends in between leaves the quest active past its last step and without the reward on disk,
// and the next start claims the reward again, once.
#include "career/storyquests/StoryQuestDefinition.h"
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/routines/Routine.h"
#include "tutorial/EGameLocation.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Core::Catalogues {
class CarsCollection;
} // namespace Core::Catalogues
namespace Core::Signals {
class GameJobCompletedSignal;
} // namespace Core::Signals
namespace Engine {
class SignalBus;
} // namespace Engine
namespace Persistent {
class IPersistentManager;
} // namespace Persistent
namespace Services {
class AnalyticsManager;
} // namespace Services
namespace UI {
class LoadingScreen;
} // namespace UI

namespace Career {

class DialogueManager;
class GameJob;
class GarageController;
struct GaragesCollection;
class PrepareGameJobUtil;
class RewardSystem;
class RewardsCollection;
struct StoryQuestsState;

class StoryQuestController : public Engine::Component, public Engine::IInjectable {
public:
    // Hands a story job out as the current job, free and without the acceptance report.
    using JobAcceptor = std::function<void(const std::shared_ptr<GameJob>& job)>;

    // The save manager and the signal bus are needed; the others are optional (a step whose
    // collaborator is missing is logged and cannot run).
    struct Collaborators {
        Persistent::IPersistentManager* Persistent = nullptr;
        Engine::SignalBus* Bus = nullptr;
        DialogueManager* Dialogues = nullptr;
        RewardSystem* Rewards = nullptr;
        const RewardsCollection* RewardsCatalogue = nullptr;
        const PrepareGameJobUtil* PrepareJob = nullptr;
        JobAcceptor AcceptJob;
        Services::AnalyticsManager* Analytics = nullptr;
        UI::LoadingScreen* Loading = nullptr;
        const Core::Catalogues::CarsCollection* Cars = nullptr;
        const GaragesCollection* Garages = nullptr;
        GarageController* SelectedGarage = nullptr;
    };

    void Inject(Engine::DiContainer& container) override;
    void Construct(Collaborators collaborators) { _c = std::move(collaborators); }
    void SetDefinitions(std::vector<StoryQuestDefinition> definitions) { _definitions = std::move(definitions); }

    // Once at start-up: listens for completed jobs and finishes a completion that a previous
    // run left before its reward was claimed.
    void Initialize();
    void StartQuest(const std::string& questId);
    // Plays the active quest's steps that target this location; ends at once when none does.
    Engine::Routine Co_HandleNewLocation(Tutorial::EGameLocation location);

    bool IsQuestActive();
    bool IsQuestCompleted(const std::string& questId);
    // Null when no quest is active or its definition is missing.
    const StoryQuestDefinition* GetCurrentQuestDefinition();
    int GetCurrentStep();

    void OnDestroy() override;

private:
    StoryQuestsState* State();
    const StoryQuestDefinition* Find(const std::string& questId) const;
    // The active definition, or null with the error logged.
    const StoryQuestDefinition* ActiveDefinitionOrLog();
    void HandleGameJobCompleted(const Core::Signals::GameJobCompletedSignal& signal);

    // Whether the caller must wait for completed to run.
    bool InitializeStep(const StoryQuestStep& step, std::function<void()> completed);
    bool HandOutJob(const StoryQuestStep& step);
    bool IsPartnerJob(const GameJob& job);
    // Whether the quest ended.
    bool CompleteStep();
    void CompleteQuest();
    void SetDirty();

    // One quest completion from its payouts to its bookkeeping; see the .cpp.
    class Completion;

    Collaborators _c;
    std::vector<StoryQuestDefinition> _definitions;
    Tutorial::EGameLocation _currentLocation = Tutorial::EGameLocation::WorldMapFirstGarage;
    bool _subscribed = false;
};

} // namespace Career
