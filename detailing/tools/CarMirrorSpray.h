#pragma once
// The mirror spray: on each touch down it moves to the spot on the car and, when the spot is on
// the mirror (or the mirror has no colliders), wets it by half the Speed stat once it has turned.
#include "detailing/tools/ADetailingTool.h"
#include "engine/events/Event.h"

#include <vector>

namespace Cars::CarElements {
class ICarMirror;
}
namespace Core {
class VibrationsManager;
}

namespace Detailing::Tools {

class CarMirrorSpray : public ADetailingTool {
public:
    static constexpr float WetnessPerShot = 0.5f;

    // -- authored
    float _offsetFromHitPos = 0.1f;
    Engine::Event<Engine::Vector3> SprayPositionChanged;

    EToolsSet ToolsSet() const override { return EToolsSet::GlassCleaningSet; }
    Cars::CarElements::ICarMirror* TargetMirror() const { return _targetMirror; }
    void SetTargetMirror(Cars::CarElements::ICarMirror* mirror);

    void Inject(Engine::DiContainer& container) override;

protected:
    void InitilizeTool() override;
    void OnUpdate() override;

private:
    Core::VibrationsManager* _vibrationsManager = nullptr;
    float _toolSpeed = 1.0f;
    Cars::CarElements::ICarMirror* _targetMirror = nullptr;
    std::vector<Engine::Collider*> _colliders;
};

} // namespace Detailing::Tools
