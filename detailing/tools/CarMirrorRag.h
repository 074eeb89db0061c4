#pragma once
// The mirror rag: rubbing over the mirror (or, for a mirror without colliders, over the body)
// wipes its dirt off by delta time times the Speed stat, in frames where the finger moved.
#include "detailing/tools/ADetailingTool.h"

#include <vector>

namespace Cars::CarElements {
class ICarMirror;
}

namespace Detailing::Tools {

class CarMirrorRag : public ADetailingTool {
public:
    // -- authored
    float _offsetFromHitPos = 0.05f;

    EToolsSet ToolsSet() const override { return EToolsSet::GlassCleaningSet; }
    Cars::CarElements::ICarMirror* TargetMirror() const { return _targetMirror; }
    void SetTargetMirror(Cars::CarElements::ICarMirror* mirror);

protected:
    void InitilizeTool() override;
    void OnUpdate() override;
    void PlaceAtInitialPosition() override;

private:
    void Rub();

    Engine::Vector3 _lastInputViewportPosition;
    float _toolSpeed = 1.0f;
    Cars::CarElements::ICarMirror* _targetMirror = nullptr;
    std::vector<Engine::Collider*> _colliders;
};

} // namespace Detailing::Tools
