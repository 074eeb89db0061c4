#pragma once
// The rim spray: each tap that lands on the car turns the bottle to the spot and, once there,
// shoots and wets its target (the rim).
#include "detailing/tools/ADetailingTool.h"
#include "engine/events/Event.h"

namespace Cars::CarElements {
class ISprayTarget;
}
namespace Core {
class VibrationsManager;
}

namespace Detailing::Tools {

class IToolVisualsCanShoot;

class WheelRimSpray : public ADetailingTool {
public:
    static constexpr float WetnessPerShot = 0.25f;
    static constexpr float PlacementSeconds = 0.1f;

    // -- authored
    float _offsetFromHit = 0.2f;

    Cars::CarElements::ISprayTarget* Target = nullptr;
    // Where the bottle goes for a shot, as its move starts.
    Engine::Event<Engine::Vector3> SprayPositionChanged;

    EToolsSet ToolsSet() const override { return EToolsSet::WheelCleaningSet; }
    void Inject(Engine::DiContainer& container) override;

protected:
    void InitilizeTool() override;
    void DeInitializeTool() override;
    void OnUpdate() override;

private:
    void PlaceSpray(const Engine::Vector3& point, const Engine::Vector3& direction);
    void OnPlaced();

    Core::VibrationsManager* _vibrationsManager = nullptr;
    float _toolSpeed = 1.0f;
    IToolVisualsCanShoot* _toolVisualsCanShoot = nullptr;
    RaycastSettings _raycastSettings;
};

} // namespace Detailing::Tools
