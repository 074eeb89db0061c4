#pragma once
// Jobs completed (for gold, a rewarded video or premium) out of a target.
#include "core/signals/GameSignals.h"
#include "services/gameservices/ASaveCounterAchievement.h"

namespace Services::GameServices {

class ScriptableAchievementCompleteDetailingJobs final : public ASaveCounterAchievement<Core::Signals::GameJobCompletedSignal> {
public:
    using ASaveCounterAchievement::ASaveCounterAchievement;

private:
    int Count(const Persistent::GameState& state) const override { return state.TotalJobsCompleted(); }
};

} // namespace Services::GameServices
