#pragma once
// The contracts service that screens, app states, the tutorial and the achievements talk to.
// The current page is always the selected garage's page. It answers status queries, changes
// the current contract on request, starts a contract's special job, and when that job
// completes it claims the contract, pays its reward and moves a finished page to its next
// iteration.
#include "career/contracts/ContractPageStatusPayload.h"
#include "career/contracts/ContractStatusPayload.h"
#include "career/contracts/EContractStatistic.h"
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/events/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace Core {
class QZVEngine;
} // namespace Core
namespace Core::Signals {
class GameJobCompletedSignal;
} // namespace Core::Signals
namespace Engine {
class SignalBus;
} // namespace Engine
namespace Persistent {
class IPersistentManager;
} // namespace Persistent

namespace Career {

class ContractsPagesProvider;
class ContractsProgressReporter;
class ContractsSpecialJobsProvider;
class GameJob;
class OwnedGaragesManager;
class Reward;
class RewardSystem;
struct ContractsSystemState;
struct GaragesCollection;

class ContractsManager : public Engine::Component, public Engine::IInjectable {
public:
    static constexpr int RewardSeed = 590124;

    void Inject(Engine::DiContainer& container) override;
    void OnEnable() override;
    void OnDisable() override;

    // -- the current page (the selected garage's)
    // Empty, with an error, when no garage is selected.
    std::string GetSelectedGarageContractPageId();
    ContractPageStatusPayload RequestCurrentContractsPageStatus();
    ContractPageStatusPayload RequestCurrentContractsPageStatus(const std::string& pageId);
    std::vector<ContractStatusPayload> RequestCurrentPageContractsStatuses();
    // Not valid when the page or its current contract is missing.
    ContractStatusPayload RequestCurrentContractStatus();

    // -- any page
    // The garage naming the page is owned.
    bool IsPageUnlocked(const std::string& pageId);
    // Unlocked, and every contract of its current definition fulfilled and claimed.
    bool IsPageCompleted(const std::string& pageId);
    std::shared_ptr<const ContractsPageDefinition> GetContractsPageDefinition(const std::string& pageId);
    // The saved page, or null.
    const ContractsPageInstance* GetContractsPageInstance(const std::string& pageId);
    virtual void ReportProgress(EContractStatistic statistic, int amount);
    // The contract's reward prepared with its page's seed: what is shown is what is paid.
    // Null when the page has no such contract.
    std::shared_ptr<Reward> GetReward(const std::string& pageId, int contractIndex);
    std::shared_ptr<GameJob> GetSpecialJobForContract(const std::string& pageId, int contractIndex);

    // -- special jobs
    // The special job that was accepted, while it is active and not completed.
    bool TryGetActiveSpecialJob(std::shared_ptr<GameJob>& job);
    // Makes the contract current; a claimed contract or an index outside the page changes nothing.
    void SelectContractInCurrentPage(int contractIndex, bool userRequested);
    // Starts the contract's special job in detailing; refused while another is active.
    void AcceptSpecialJobInCurrentPage(int contractIndex);

private:
    void OnGameJobCompleted(const Core::Signals::GameJobCompletedSignal& signal);
    // The current page when it has that contract (in its definition and its save), else null.
    ContractsPageInstance* CurrentPageWith(int contractIndex);
    ContractsSystemState* State();
    void SetDirty();

    Persistent::IPersistentManager* _persistent = nullptr;
    const GaragesCollection* _garages = nullptr;
    OwnedGaragesManager* _ownedGarages = nullptr;
    RewardSystem* _rewardSystem = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    ContractsProgressReporter* _reporter = nullptr;
    ContractsPagesProvider* _pages = nullptr;
    Core::QZVEngine* _qzvEngine = nullptr;
    ContractsSpecialJobsProvider* _specialJobs = nullptr;
    Engine::ScopedSubscription _jobCompleted;
};

} // namespace Career
