#pragma once
// The scratch pad: a small polishing machine that rubs its target scratch away while the finger
// moves over it. It carries its own model (no skin): the machine follows the surface it aims at
// and its head spins fast on the car, slowly off it.
#include "detailing/tools/ADetailingTool.h"
#include "detailing/tools/PointerMovement.h"

namespace Cars::CarElements {
class CarPaintScratch;
}

namespace Detailing::Tools {

class ToolConstVibration;

class ExteriorScratchesPad : public ADetailingTool {
public:
    static constexpr float RemovePerSecond = 0.5f;
    static constexpr float FollowFactor = 8.0f;
    // Degrees per second for each turn per minute, the head turning the negative way.
    static constexpr float DegreesPerTurnPerMinute = -6.0f;

    // -- authored (the template)
    ToolConstVibration* _toolVibration = nullptr;
    float _offsetFromHit = 0.1f;
    Engine::Transform* _polisher = nullptr;    // the machine, moved by the controller
    Engine::Transform* _polisherEnd = nullptr; // its spinning head
    float _minRotatingSpeed = 30.0f;  // turns per minute off the car
    float _maxRotatingSpeed = 220.0f; // turns per minute on it

    EToolsSet ToolsSet() const override { return EToolsSet::PolishingSet; }

    // The scratch being worked on; set by the stage.
    Cars::CarElements::CarPaintScratch* Target = nullptr;

    float RotatingSpeed() const { return _rotatingSpeed; }

    void Awake() override;

protected:
    void InitilizeTool() override;
    void OnUpdate() override;

private:
    void FollowHit(const Engine::RaycastHit& hit, float dt);
    // Where the other tools start: off to the side in front of the camera, until the first hit.
    void Park();

    RaycastSettings _raycastSettings;
    PointerMovement _movement;
    float _rotatingSpeed = 0.0f;
    float _toolSpeed = 1.0f;
};

} // namespace Detailing::Tools
