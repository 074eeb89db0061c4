#pragma once
// The interior disassembly stage: the mats and seats the job cleans are highlighted in the open
// car; holding on one until the ring fills takes it out, and the view moves on to one that
// still shows something to take. Complete when every listed element is out.
#include "detailing/stages/AInteriorDetailingState.h"

#include <map>
#include <memory>
#include <vector>

namespace Cars {
class CarCameraPointsOfInteresest;
}
namespace Cars::CarElements {
class ICarInteriorElement;
}
namespace Cameras {
class VirtualCameraInterior;
}
namespace Core::Signals {
class ChangeDetailingCameraViewSignal;
}
namespace Tutorial {
struct TapAndHoldPointsOfInterestContext;
}

namespace Detailing::DetailingStates {

class InteriorDisassemblyState : public AInteriorDetailingState {
public:
    static constexpr float RayLength = 9999.0f;
    static constexpr float CameraMoveDelay = 0.5f;

    void OnEnterState(Core::FSM::IState* previous) override;
    void OnLeaveState(Core::FSM::IState* next) override;
    void OnUpdate() override;
    void Skip() override;

    void OnChangeDetailingCameraView(const Core::Signals::ChangeDetailingCameraViewSignal& signal);

    // -- read by tests
    const std::vector<Cars::CarElements::ICarInteriorElement*>& ElementsToDisassembly() const { return _elementsToDisassembly; }
    Cameras::VirtualCameraInterior* CameraRig() const { return _cameraInterior.get(); }
    const Tutorial::TapAndHoldPointsOfInterestContext* HintContext() const { return _tapAndHoldPointsOfInterestContext.get(); }

private:
    void InitializeElementsToDisassembly();
    void InitializeCameraSystem();
    void ChangeCameraToNextVisibleItem();
    Engine::Routine Co_DelayedChangeCamera();
    bool TrySetCamera(Engine::VirtualCamera* camera);
    Cars::CarCameraPointsOfInteresest* PointsOf(Engine::VirtualCamera* camera) const;
    void OnInteriorCameraChanged(Engine::VirtualCamera* camera);

    std::vector<Cars::CarElements::ICarInteriorElement*> _elementsToDisassembly;
    std::map<Engine::VirtualCamera*, Cars::CarCameraPointsOfInteresest*> _pointsOfInterests;
    Engine::Ref<Cameras::VirtualCameraInterior> _cameraInterior;
    // What the hint's hand points at; kept on the camera in use.
    std::shared_ptr<Tutorial::TapAndHoldPointsOfInterestContext> _tapAndHoldPointsOfInterestContext;
};

} // namespace Detailing::DetailingStates
