#pragma once
// The interior vacuum stage: the car's places of loose dirt are vacuumed one after the other,
// each seen from its own camera with the particles vacuum aimed at it; the continue button
// comes up once 95 % of a place's dirt is gone and its press clears the rest.
#include "detailing/stages/AInteriorDetailingState.h"

#include <string>
#include <vector>

namespace Cameras {
class VirtualCameraInteriorVacuum;
}
namespace Cars::CarElements {
class CarInteriorDirtParticles;
}

namespace Detailing::DetailingStates {

class InteriorVacuumState : public AInteriorDetailingState {
public:
    static constexpr float PlaceDoneShare = 0.95f;

    void OnEnterState(Core::FSM::IState* previous) override;
    void OnLeaveState(Core::FSM::IState* next) override;
    void OnUpdate() override;
    void Skip() override;

    // -- read by tests
    int Current() const { return _current; }
    int ParticlesAliveAtStart() const { return _particlesAliveAtStart; }

private:
    void SetupParticles();
    void PlaceCleaned();
    static std::string PlaceName(int index);

    Engine::Ref<Cameras::VirtualCameraInteriorVacuum> _interiorVacuumCamera;
    std::vector<Cars::CarElements::CarInteriorDirtParticles*> _placesToClean;
    int _current = 0;
    int _particlesAliveAtStart = 0;
};

} // namespace Detailing::DetailingStates
