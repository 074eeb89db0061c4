#pragma once
// The particles vacuum: its nozzle follows the aim over the interior and sucks the dirt of its
// target place within its range, with a suction sound whenever it takes some.
#include "detailing/tools/ADetailingTool.h"

namespace Cars::CarElements {
class CarInteriorDirtParticles;
}

namespace Detailing::Tools {

class InteriorVacuumCleanerSFX;
class ToolConstVibration;

class InteriorParticlesVacuum : public ADetailingTool {
public:
    static constexpr float FollowFactor = 8.0f;

    // -- authored
    ToolConstVibration* _toolConstVibration = nullptr;
    InteriorVacuumCleanerSFX* SuctionSFX = nullptr;
    float _offsetFromHit = 0.05f;

    EToolsSet ToolsSet() const override { return EToolsSet::TrashRemovalSet; }

    // The place being vacuumed; the vacuum stage sets it right after activating the tool.
    Cars::CarElements::CarInteriorDirtParticles* Target() const;
    void SetTarget(Cars::CarElements::CarInteriorDirtParticles* target);
    float VacuumRange() const { return _vacuumRange; }

    void Awake() override;

protected:
    void InitilizeTool() override;
    void OnUpdate() override;

private:
    RaycastSettings _raycastSettings;
    float _vacuumRange = 0.1f;
    Engine::Ref<Cars::CarElements::CarInteriorDirtParticles> _target;
};

} // namespace Detailing::Tools
