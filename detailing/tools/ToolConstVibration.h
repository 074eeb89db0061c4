#pragma once
// Light haptic pulses at a steady rate while its tool is working on something.
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"

namespace Core {
class VibrationsManager;
}

namespace Detailing::Tools {

class ToolConstVibration : public Engine::Component, public Engine::IInjectable {
public:
    float m_Rate = 10.0f; // pulses per second

    void Inject(Engine::DiContainer& container) override;
    void SetVibrationsManager(Core::VibrationsManager* vibrations) { _vibrationsManager = vibrations; }

    bool Run() const { return _run; }
    void SetRun(bool run) { _run = run; }

    void Update() override;
    void OnDisable() override { _run = false; }

private:
    Core::VibrationsManager* _vibrationsManager = nullptr;
    // Kept when switched off, so a restart carries on the old countdown.
    float _vibrationTimer = 0.0f;
    bool _run = false;
};

} // namespace Detailing::Tools
