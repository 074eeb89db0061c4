/*
 * Derives the tutorial's gating from one saved number, the current step, compared with the length
 * of the step list. Inject must run before progress can be read. Advance is the one method here
 * that changes the step; it also ends the saving hold that ForbidSavingUntilCompleted took. Stage
 * events reach analytics only while the tutorial is not completed.
 */
#include "tutorial/TutorialController.h"

#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "core/signals/GameSignals.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"
#include "services/analytics/AnalyticsManager.h"

namespace Tutorial {

void TutorialController::Inject(Engine::DiContainer& container)
{
    _persistent = container.Resolve<Persistent::IPersistentManager>();
    _analytics = container.TryResolve<Services::AnalyticsManager>();
    _signalBus = container.Resolve<Engine::SignalBus>();
}

int TutorialController::CurrentStepIndex() const
{
    auto game = _persistent ? _persistent->GetInstance<Persistent::GameState>() : nullptr;
    return game && game->TutorialState ? game->TutorialState->CurrentStep : -1;
}

// With an empty list a saved step of 0 already counts as completed, whereas an unreadable save
// gives -1, which never does.
bool TutorialController::IsTutorialCompleted() const { return CurrentStepIndex() >= StepsCount(); }

const TutorialStep* TutorialController::GetCurrentStep() const
{
    const int index = CurrentStepIndex();
    return index < 0 || index >= StepsCount() ? nullptr : &_steps[static_cast<size_t>(index)];
}

void TutorialController::HandleNewLocation(EGameLocation location) { _currentLocation = location; }

Engine::Routine TutorialController::Co_HandleNewLocation(EGameLocation location)
{
    HandleNewLocation(location);
    co_return;
}

void TutorialController::HandleDetailingStageStarted(const std::string& stageName)
{
    if (!IsTutorialCompleted() && _analytics) _analytics->OnboardingDetailingStageStarted(CurrentStepIndex(), stageName);
}

void TutorialController::HandleDetailingStageCompleted(const std::string& stageName)
{
    if (!IsTutorialCompleted() && _analytics) _analytics->OnboardingDetailingStageEnded(CurrentStepIndex(), stageName);
}

void TutorialController::ForbidSavingUntilCompleted()
{
    // No hold is taken once completed, because Advance releases it only on the change to
    // completed.
    if (_persistent && !IsTutorialCompleted()) _onboardingForbid = _persistent->ForbidSaving<Persistent::GameState>();
}

void TutorialController::Advance()
{
    auto game = _persistent ? _persistent->GetInstance<Persistent::GameState>() : nullptr;
    if (!game || !game->TutorialState) return;
    // Sampled before the increment so that completion is seen as a change. With 12 steps, going
    // from 11 to 12 releases the hold and fires the signal; going from 12 to 13 only saves.
    const bool wasCompleted = IsTutorialCompleted();
    ++game->TutorialState->CurrentStep;
    _persistent->ForceSave<Persistent::GameState>();
    if (!wasCompleted && IsTutorialCompleted()) {
        _onboardingForbid.Release();
        _signalBus->Fire(Core::Signals::TutorialCompletedSignal());
    }
}

} // namespace Tutorial
