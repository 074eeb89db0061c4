#pragma once
// Cars tuned (the save's counter) out of a target.
#include "core/signals/GameSignals.h"
#include "services/gameservices/ASaveCounterAchievement.h"

namespace Services::GameServices {

class ScriptableAchievementTuneCars final : public ASaveCounterAchievement<Core::Signals::CarTunedSignal> {
public:
    using ASaveCounterAchievement::ASaveCounterAchievement;

private:
    int Count(const Persistent::GameState& state) const override { return state.CarsTunedCount; }
};

} // namespace Services::GameServices
