#pragma once
// The lamp polisher: while it moves over the lamp (or its connected lamps) it takes the matte
// film off the lamp and each connected lamp by delta time times the Speed stat; it spins and
// vibrates only while moving.
#include "detailing/tools/ADetailingTool.h"
#include "engine/di/Template.h"

#include <vector>

namespace Cars::CarElements {
class ICarCleanableLight;
}

namespace Detailing::Tools {

class IToolVisualsShooting;
class ToolConstVibration;

class CarLightPolisher : public ADetailingTool {
public:
    // -- authored
    ToolConstVibration* _toolVibration = nullptr;
    float _offsetFromHit = 0.1f;
    Engine::Template _polisherParticles; // none: the skin keeps its own

    EToolsSet ToolsSet() const override { return EToolsSet::GlassCleaningSet; }
    Cars::CarElements::ICarCleanableLight* TargetLight() const { return _targetLight; }
    void SetTargetLight(Cars::CarElements::ICarCleanableLight* light);

protected:
    void InitilizeTool() override;
    void OnUpdate() override;

private:
    void SetRunning(bool shooting, bool vibrating);

    Engine::Vector3 _lastInputViewportPosition;
    float _toolSpeed = 1.0f;
    IToolVisualsShooting* _toolVisualsShooting = nullptr;
    Cars::CarElements::ICarCleanableLight* _targetLight = nullptr;
    std::vector<Engine::Collider*> _targetLightColliders;
};

} // namespace Detailing::Tools
