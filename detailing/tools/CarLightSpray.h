#pragma once
// The lamp spray: one shot per touch down on the lamp (or its connected lamps), at most two a
// second, wets the lamp by half the Speed stat and each connected lamp by a fixed half; the
// spray follows every touch on the car's body.
#include "detailing/tools/ADetailingTool.h"
#include "engine/events/Event.h"

#include <vector>

namespace Cars::CarElements {
class ICarCleanableLight;
}
namespace Core {
class VibrationsManager;
}

namespace Detailing::Tools {

class IToolVisualsCanShoot;

class CarLightSpray : public ADetailingTool {
public:
    static constexpr float WetnessPerShot = 0.5f;

    // -- authored
    float _particleSystemPlayRate = 2.0f;
    float _offsetFromHitPos = 0.1f;
    Engine::Event<Engine::Vector3> SprayPositionChanged;

    EToolsSet ToolsSet() const override { return EToolsSet::GlassCleaningSet; }
    Cars::CarElements::ICarCleanableLight* TargetLight() const { return _targetLight; }
    void SetTargetLight(Cars::CarElements::ICarCleanableLight* light);

    void Inject(Engine::DiContainer& container) override;

protected:
    void InitilizeTool() override;
    void OnUpdate() override;

private:
    void Shoot();

    Core::VibrationsManager* _vibrationsManager = nullptr;
    float _particleSystemPlayTimer = 0.0f;
    float _toolSpeed = 1.0f;
    IToolVisualsCanShoot* _toolVisualsCanShoot = nullptr;
    Cars::CarElements::ICarCleanableLight* _targetLight = nullptr;
    std::vector<Engine::Collider*> _targetLightColliders;
};

} // namespace Detailing::Tools
