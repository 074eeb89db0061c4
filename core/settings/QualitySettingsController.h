#pragma once
// Turns the quality option into the engine's render pipeline, texture mip limit and frame rate,
// when it starts and on every settings change. Devices with little memory are held at Low.
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/events/Event.h"
#include "engine/render/QualitySettings.h"

#include <memory>

namespace Core {

class GameSettingsManager;

class QualitySettingsController : public Engine::Component, public Engine::IInjectable {
public:
    using Pipeline = std::shared_ptr<const Engine::RenderPipelineSettings>;

    QualitySettingsController(Pipeline low, Pipeline medium, Pipeline high, int lowSettingsMemoryThreshold = 3584);

    void Inject(Engine::DiContainer& container) override;
    void Start() override;
    void OnDestroy() override;

    void UpdateSettings();

    // Where the choices land: the renderer's settings when one runs, else the controller's own.
    Engine::QualitySettings& quality();

private:
    Pipeline _low;
    Pipeline _medium;
    Pipeline _high;
    int _lowSettingsMemoryThreshold;
    GameSettingsManager* _gameSettingsManager = nullptr;
    Engine::ScopedSubscription _changed;
    Engine::QualitySettings _headless;
};

} // namespace Core
