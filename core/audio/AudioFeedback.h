#pragma once
// The fanfare of progress: a tool set upgraded, a garage unlocked or upgraded. Each restarts
// the fanfare from its beginning.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"

namespace Engine {
class AudioSource;
class SignalBus;
} // namespace Engine

namespace Core {

class AudioFeedback : public Engine::Component, public Engine::IInjectable {
public:
    // -- editor-set
    void SetFanfares(Engine::AudioSource* source);

    void Inject(Engine::DiContainer& container) override;

    void ToolsUpgradeFeedback();
    void GarageUnlockFeedback();
    void GarageUpgradeFeedback();

    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayFanfare();

    Engine::Ref<Engine::AudioSource> _fanfares;
    Engine::SignalBus* _signalBus = nullptr;
};

} // namespace Core
