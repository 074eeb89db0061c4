/*
 * Turns each crown click signal into a full progress report, with no check at start because no
 * saved state is read.
 */
#include "services/gameservices/ScriptableAchievementClickOnCrown.h"

#include "core/signals/GameSignals.h"
#include "engine/signals/SignalBus.h"

namespace Services::GameServices {

void ScriptableAchievementClickOnCrown::Initialize()
{
    _subscription = signalBus().Subscribe<Core::Signals::CrownButtonClickedSignal>([this] { ReportProgress(100.0f); });
}

} // namespace Services::GameServices
