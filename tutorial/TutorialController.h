#pragma once
// The tutorial's saved progress and the gating queries every screen and system asks. The
// steps are the authored list; with none the tutorial counts as completed for everyone.
// Progress is read from the save on every query, nothing is cached.
#include "core/save/SavingForbid.h"
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/routines/Routine.h"
#include "tutorial/EGameLocation.h"
#include "tutorial/ITutorialController.h"
#include "tutorial/TutorialStep.h"

#include <string>
#include <vector>

namespace Engine {
class SignalBus;
} // namespace Engine
namespace Persistent {
class IPersistentManager;
} // namespace Persistent
namespace Services {
class AnalyticsManager;
} // namespace Services

namespace Tutorial {

class TutorialController : public Engine::Component, public Engine::IInjectable, public ITutorialController {
public:
    void Inject(Engine::DiContainer& container) override;
    void SetSteps(std::vector<TutorialStep> steps) { _steps = std::move(steps); }
    int StepsCount() const { return static_cast<int>(_steps.size()); }

    // -- queries
    // -1 without a save or its tutorial state.
    int CurrentStepIndex() const;
    bool IsTutorialCompleted() const;
    // Null outside the steps.
    const TutorialStep* GetCurrentStep() const;
    bool CanShowCarDealer() const { return IsTutorialCompleted() || CurrentStepIndex() > _showCarDealerAfterStep; }
    bool CanShowDaily() const { return IsTutorialCompleted() || CurrentStepIndex() > _showDailyAfterStep; }
    bool CanShowPremiumShop() override { return IsTutorialCompleted(); }
    // Screens the scripted steps introduce: shown once the tutorial is completed.
    bool CanShowVexmorPack() const { return IsTutorialCompleted(); }
    bool CanShowAuctions() const { return IsTutorialCompleted(); }
    bool CanShowPacks() const { return IsTutorialCompleted(); }
    bool CanShowContracts() const { return IsTutorialCompleted(); }

    // -- locations
    EGameLocation CurrentLocation() const { return _currentLocation; }
    void HandleNewLocation(EGameLocation location);
    // Ends once the tutorial's reaction to the location has run (at once while no step reacts).
    Engine::Routine Co_HandleNewLocation(EGameLocation location);
    void HandleDetailingStageStarted(const std::string& stageName);
    void HandleDetailingStageCompleted(const std::string& stageName);

    // -- progress
    // Keeps the game save from end-of-frame writes while the onboarding runs (its steps
    // force their own saves); the hold ends when the last step is done.
    void ForbidSavingUntilCompleted();
    // The next step; completing the last one allows saving again and announces it once.
    void Advance();

private:
    Persistent::IPersistentManager* _persistent = nullptr;
    Services::AnalyticsManager* _analytics = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    std::vector<TutorialStep> _steps;
    Persistent::SavingForbid _onboardingForbid;
    EGameLocation _currentLocation = EGameLocation::MainState;
    int _showCarDealerAfterStep = 11;
    int _showDailyAfterStep = 11;
};

} // namespace Tutorial
