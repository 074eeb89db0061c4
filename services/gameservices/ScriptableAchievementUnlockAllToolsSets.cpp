/*
 * Measures the tool sets held in the save against the total number of sets, at start and after
 * each unlock signal.
 */
#include "services/gameservices/ScriptableAchievementUnlockAllToolsSets.h"

#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "core/signals/GameSignals.h"
#include "detailing/tools/EToolsSet.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"
#include <stdexcept>

namespace Services::GameServices {

void ScriptableAchievementUnlockAllToolsSets::Inject(Engine::DiContainer& container)
{
    AScriptableNativeAchievement::Inject(container);
    _persistent = container.Resolve<Persistent::IPersistentManager>();
}

void ScriptableAchievementUnlockAllToolsSets::Initialize()
{
    Check();
    _subscription = signalBus().Subscribe<Core::Signals::ToolsSetUnlockedSignal>([this] { Check(); });
}

void ScriptableAchievementUnlockAllToolsSets::Check()
{
    // Keeps a zero total out of the ratio. The throw leaves Initialize before it subscribes, since
    // Check runs first there.
    if (Detailing::Tools::ToolsSetCount == 0) throw std::domain_error("Number of tools sets is zero!");
    const auto& state = *_persistent->GetInstance<Persistent::GameState>();
    // Progress follows the number of saved entries; which sets they are is not looked at.
    ReportProgress(RatioProgress(static_cast<float>(state.Tools.ToolsSets.size()),
                                 static_cast<float>(Detailing::Tools::ToolsSetCount)));
}

} // namespace Services::GameServices
