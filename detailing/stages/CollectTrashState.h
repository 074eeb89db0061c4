#pragma once
// The trash collection stage: every piece of trash in the open car has a bobbing pointer;
// holding on a piece until the ring fills flies it into the trash can. Complete once no piece
// is left active.
#include "detailing/stages/AInteriorDetailingState.h"
#include "engine/di/Template.h"

#include <map>
#include <memory>

namespace Cameras {
class VirtualCameraInterior;
}
namespace Cars {
class CarCameraPointsOfInteresest;
}
namespace Engine {
class VirtualCamera;
}
namespace Tutorial {
struct TapAndHoldPointsOfInterestContext;
}
namespace Core::Signals {
class ChangeDetailingCameraViewSignal;
}

namespace Detailing::DetailingStates {

class CollectTrashState : public AInteriorDetailingState {
public:
    static constexpr float RayLength = 9999.0f;
    static constexpr float PointerHeight = 0.1f;
    static constexpr float PointerShrinkSeconds = 0.1f;

    // The marker shown above each piece (scene settings); none: no markers.
    void SetTrashPointerTemplate(Engine::Template pointer) { _trashPointerTemplate = std::move(pointer); }

    void OnEnterState(Core::FSM::IState* previous) override;
    void OnLeaveState(Core::FSM::IState* next) override;
    void OnUpdate() override;
    void Skip() override;

    void OnChangeDetailingCameraView(const Core::Signals::ChangeDetailingCameraViewSignal& signal);

    // -- read by tests
    Cameras::VirtualCameraInterior* CameraRig() const { return _cameraInterior.get(); }
    int PointerCount() const { return static_cast<int>(_trashPointerDictionary.size()); }
    const Tutorial::TapAndHoldPointsOfInterestContext* HintContext() const { return _tapAndHoldPointsOfInterestContext.get(); }

private:
    void InitializeCameraSystem();
    void OnInteriorCameraChanged(Engine::VirtualCamera* camera);
    int Collected() const;

    Engine::Template _trashPointerTemplate;
    Engine::Ref<Cameras::VirtualCameraInterior> _cameraInterior;
    std::map<Engine::Transform*, Engine::Ref<Engine::Transform>> _trashPointerDictionary;
    std::map<Engine::VirtualCamera*, Cars::CarCameraPointsOfInteresest*> _pointsOfInterests;
    // What the hint's hand points at; kept on the camera in use.
    std::shared_ptr<Tutorial::TapAndHoldPointsOfInterestContext> _tapAndHoldPointsOfInterestContext;
    // Pieces whose flight has started: a second tap on one is not taken again.
    std::vector<Engine::Transform*> _picked;
};

} // namespace Detailing::DetailingStates
