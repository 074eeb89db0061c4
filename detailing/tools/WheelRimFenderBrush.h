#pragma once
// The fender brush: no input of its own; the fender game moves it along the fender's path,
// and each move throws a puff of suds.
#include "detailing/tools/ADetailingTool.h"

namespace Engine {
class ParticleSystem;
}

namespace Detailing::Tools {

class WheelRimFenderBrush : public ADetailingTool {
public:
    static constexpr float MoveSeconds = 0.1f;
    static constexpr int ParticlesPerMove = 20;

    // -- authored
    Engine::Ref<Engine::ParticleSystem> _brushParticleSystem;

    EToolsSet ToolsSet() const override { return EToolsSet::WheelCleaningSet; }

    void Move(const Engine::Vector3& position, const Engine::Vector3& forward, const Engine::Vector3& up);
    void Move(const Engine::Vector3& position, const Engine::Vector3& forward) { Move(position, forward, Engine::Vector3::up()); }

protected:
    void DeInitializeTool() override;
    // Stays where the game put it rather than beside the camera.
    void PlaceAtInitialPosition() override {}
};

} // namespace Detailing::Tools
