#pragma once
// The contracts service as the application flow uses it: the accepted special job of a
// contract, the selected garage's page, and progress reports. The progress rules join with the
// contract definitions; until then a report is recorded for nobody.
#include "career/contracts/ContractPageStatusPayload.h"
#include "career/contracts/EContractStatistic.h"
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"

#include <memory>
#include <string>

namespace Persistent {
class IPersistentManager;
} // namespace Persistent

namespace Career {

class GameJob;
struct GaragesCollection;

class ContractsManager : public Engine::Component, public Engine::IInjectable {
public:
    void Inject(Engine::DiContainer& container) override;

    // The special job that was accepted, while it is active and not completed.
    bool TryGetActiveSpecialJob(std::shared_ptr<GameJob>& job);
    ContractPageStatusPayload RequestCurrentContractsPageStatus();
    // The saved page, or null.
    const ContractsPageInstance* GetContractsPageInstance(const std::string& pageId);
    // The garage that owns the page is owned.
    bool IsPageUnlocked(const std::string& pageId);
    // Unlocked, and every contract of the page claimed (a reward is claimed only once its
    // conditions are met).
    bool IsPageCompleted(const std::string& pageId);
    virtual void ReportProgress(EContractStatistic statistic, int amount);

private:
    Persistent::IPersistentManager* _persistent = nullptr;
    const GaragesCollection* _garages = nullptr;
};

} // namespace Career
