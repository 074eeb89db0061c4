#pragma once
// The boot's loading tasks reported to the game's loading overlay, the one the main scene's
// initial state shares, so the overlay stays up from the boot into the main scene.
#include "core/boot/ILoadingTasks.h"
#include "core/ui/loading/LoadingScreen.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"

namespace Core::Boot {

class LoadingScreenTasks final : public ILoadingTasks, public Engine::IInjectable {
public:
    LoadingScreenTasks() = default;
    explicit LoadingScreenTasks(UI::LoadingScreen& loadingScreen);

    void Inject(Engine::DiContainer& container) override;

    void TaskStarted() override;
    void TaskCompleted() override;
    void ScheduleTaskCompletion(double seconds) override;

private:
    Engine::Ref<UI::LoadingScreen> _loadingScreen;
};

} // namespace Core::Boot
