#pragma once
// The rim brush: scrubs the rim's dirt off while it moves over the rim, foaming and vibrating
// while dirt is left; it points away from the screen centre.
#include "detailing/tools/ADetailingTool.h"

namespace Cars::CarElements {
class ICarWheelRim;
}
namespace Engine {
class ParticleSystem;
}

namespace Detailing::Tools {

class ToolConstVibration;

class WheelRimBrush : public ADetailingTool {
public:
    static constexpr float DirtPerSecond = 0.3f;
    static constexpr float MinMove = 0.001f; // viewport units

    // -- authored
    Engine::Ref<Engine::ParticleSystem> _brushParticleSystem;
    float _offsetFromHitPos = 0.01f;
    Engine::Ref<ToolConstVibration> _toolConstVibration;

    Cars::CarElements::ICarWheelRim* WheelRimTarget = nullptr;

    EToolsSet ToolsSet() const override { return EToolsSet::WheelCleaningSet; }

protected:
    void InitilizeTool() override;
    void OnUpdate() override;

private:
    void SetScrubbing(bool scrubbing);
    void PlaceBrush(const Engine::Vector3& point, const Engine::Vector3& direction);

    Engine::Vector3 _lastInputViewportPosition;
    float _toolSpeed = 1.0f;
    RaycastSettings _raycastSettings;
};

} // namespace Detailing::Tools
