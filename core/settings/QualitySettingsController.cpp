/*
 * Reads the quality level from the settings manager and writes a pipeline, a mip limit and a frame
 * rate into the settings object that quality() picks. Start subscribes to changes, may lower the
 * stored level, then applies it once. Inject must run before Start, which otherwise logs an error
 * and leaves without subscribing.
 */
#include "core/settings/QualitySettingsController.h"

#include "core/settings/GameSettingsManager.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/di/DiContainer.h"
#include "engine/io/Device.h"
#include "engine/render/RenderSystem.h"

namespace Core {

QualitySettingsController::QualitySettingsController(Pipeline low, Pipeline medium, Pipeline high,
                                                     int lowSettingsMemoryThreshold)
    : _low(std::move(low)), _medium(std::move(medium)), _high(std::move(high)),
      _lowSettingsMemoryThreshold(lowSettingsMemoryThreshold)
{
}

void QualitySettingsController::Inject(Engine::DiContainer& container)
{
    _gameSettingsManager = container.Resolve<GameSettingsManager>();
}

Engine::QualitySettings& QualitySettingsController::quality()
{
    if (auto* renderer = world()->GetSystem<Engine::RenderSystem>())
        return renderer->quality();
    return _headless;
}

void QualitySettingsController::Start()
{
    if (!_gameSettingsManager) {
        Engine::Log::Error("[QualitySettingsController] No settings manager", name());
        return;
    }
    _changed = _gameSettingsManager->OnChanged().Add(this, &QualitySettingsController::UpdateSettings);
    const int memory = Engine::Device::systemMemoryMB();
    Engine::Log::Info("Available memory: " + std::to_string(memory) + "mb");
    if (memory <= _lowSettingsMemoryThreshold) {
        Engine::Log::Info(Engine::Format(
            "System memory is lower that low settings threshold ({0} <= {1}). Forcing low settings.", memory,
            _lowSettingsMemoryThreshold));
        // Edits the live record without Save, so OnChanged is not raised here and the direct
        // UpdateSettings call below has to apply the level.
        _gameSettingsManager->Settings().QualitySettings = EQualitySettings::Low;
    }
    UpdateSettings();
}

// Ends the subscription so that a later settings change does not call into a destroyed controller.
void QualitySettingsController::OnDestroy() { _changed.Reset(); }

void QualitySettingsController::UpdateSettings()
{
    if (!_gameSettingsManager)
        return;
    const EQualitySettings level = _gameSettingsManager->Settings().QualitySettings;
    Pipeline pipeline;
    switch (level) {
    case EQualitySettings::Low: pipeline = _low; break;
    case EQualitySettings::Medium: pipeline = _medium; break;
    case EQualitySettings::High: pipeline = _high; break;
    // Thrown before quality() is touched, so the previous pipeline, mip limit and frame rate stay
    // in force.
    default: throw Engine::ArgumentOutOfRangeException("QualitySettings");
    }
    Engine::QualitySettings& q = quality();
    q.SetGlobalTextureMipmapLimit(level == EQualitySettings::Low ? 1 : 0);
    q.SetRenderPipeline(pipeline);
    const int refresh = Engine::Device::displayRefreshRate();
    // 60 is the floor: a 120 Hz display gives 120, while a reported 50 or 0 gives 60.
    q.SetTargetFrameRate(refresh > 60 ? refresh : 60);
}

} // namespace Core
