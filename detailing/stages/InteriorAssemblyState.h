#pragma once
// The interior assembly stage: every mat and seat that is out of the car shows as a ghost at its
// place; holding on a ghost until the ring fills drops the real element back in, and the view
// moves on to one that still shows a ghost. Complete when every element is back; the doors
// close on leave.
#include "detailing/stages/AInteriorDetailingState.h"

#include <map>
#include <memory>

namespace Cameras {
class VirtualCameraInterior;
}
namespace Cars::CarElements {
class ICarInteriorElement;
}
namespace Core::Signals {
class ChangeDetailingCameraViewSignal;
}
namespace Engine {
class Material;
}

namespace Detailing::DetailingStates {

class InteriorAssemblyState : public AInteriorDetailingState {
public:
    static constexpr float RayLength = 999.0f;

    // The look of every ghost (scene settings).
    void SetObjectPreviewMaterial(std::shared_ptr<Engine::Material> material) { _objectPreviewMaterial = std::move(material); }

    void OnEnterState(Core::FSM::IState* previous) override;
    void OnLeaveState(Core::FSM::IState* next) override;
    void OnUpdate() override;
    void Skip() override;

    void OnChangeDetailingCameraView(const Core::Signals::ChangeDetailingCameraViewSignal& signal);

    // -- read by tests
    const std::map<Engine::Transform*, Cars::CarElements::ICarInteriorElement*>& Ghosts() const { return _elements; }
    Cameras::VirtualCameraInterior* CameraRig() const { return _cameraInterior.get(); }

private:
    void CreateElementsPreviews();
    void ChangeCameraToNextVisibleItem();
    std::vector<Engine::VirtualCamera*> CameraPool() const;

    std::shared_ptr<Engine::Material> _objectPreviewMaterial;
    std::map<Engine::Transform*, Cars::CarElements::ICarInteriorElement*> _elements;
    Engine::Ref<Cameras::VirtualCameraInterior> _cameraInterior;
};

} // namespace Detailing::DetailingStates
