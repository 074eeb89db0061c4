/*
 * Forwards each loading task call to the bound loading screen. Inject replaces whatever screen the
 * constructor was given; with none bound it logs one error and the later calls do nothing, so the
 * boot goes on without an overlay.
 */
#include "core/boot/LoadingScreenTasks.h"

#include "core/ui/loading/LoadingScreen.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"

namespace Core::Boot {

LoadingScreenTasks::LoadingScreenTasks(UI::LoadingScreen& loadingScreen) : _loadingScreen(&loadingScreen) {}

void LoadingScreenTasks::Inject(Engine::DiContainer& container)
{
    _loadingScreen = container.TryResolve<UI::LoadingScreen>();
    if (!_loadingScreen) Engine::Log::Error("LoadingScreenTasks: no loading screen is bound; the boot shows none");
}

void LoadingScreenTasks::TaskStarted()
{
    if (_loadingScreen) _loadingScreen->TaskStarted();
}

void LoadingScreenTasks::TaskCompleted()
{
    if (_loadingScreen) _loadingScreen->TaskCompleted();
}

void LoadingScreenTasks::ScheduleTaskCompletion(double seconds)
{
    if (_loadingScreen) _loadingScreen->ScheduleTaskCompletion(static_cast<float>(seconds));
}

} // namespace Core::Boot
