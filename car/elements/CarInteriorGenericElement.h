#pragma once
// An interior surface cleaned where it is (the dashboard, the steering wheel): per painted
// material a dirt and a foam mask, dirty or clean by its job's interior-elements stage, and a
// virtual camera of its own that the stage frames it with.
#include "car/elements/ICarElementInitializable.h"
#include "car/elements/ICarInteriorGenericElement.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"

#include <memory>
#include <vector>

namespace Engine {
class MeshRenderer;
class PaintableMesh;
class SpherePainter;
} // namespace Engine
namespace Cars::Coverage {
class CarPaintableMaskRatioCalculator;
}
namespace Cars::Masks {
class MaskInfo;
}

namespace Cars::CarElements {

class CarInteriorGenericElement : public Engine::Component,
                                  public Engine::IInjectable,
                                  public ICarElementInitializable,
                                  public ICarInteriorGenericElement {
public:
    using MaskList = std::vector<std::shared_ptr<Cars::Masks::MaskInfo>>;
    static constexpr int MaskSize = 128;

    // -- authored
    void SetMeshRenderer(Engine::MeshRenderer* renderer, std::vector<int> materialIndices);
    void SetVirtualCamera(Engine::VirtualCamera* camera);

    // -- ICarElementInitializable
    Engine::Routine Initialize(Car& owner) override;

    // -- ICarInteriorGenericElement
    Engine::Transform* Transform() const override { return transform(); }
    Engine::VirtualCamera* VirtualCamera() const override { return _virtualCamera.get(); }
    void SetPaintableActive(bool active) override;
    // Dirt: mean over the measured masks, -1 while none is; foam: measured cover over all masks.
    void SetInteriorElementDirtCalculations(bool active) override;
    float GetInteriorElementDirtRatio() override;
    void RemoveInteriorElementDirt() override;
    void SetInteriorElementFoamCalculations(bool active) override;
    float GetInteriorElementFoamRatio() override;
    void RemoveInteriorElementFoam() override;
    void CoverWithFoam() override;

    // -- state, for tests and tools
    const MaskList& dirtMasks() const { return _dirtMasks; }
    const MaskList& foamMasks() const { return _foamMasks; }

    void Inject(Engine::DiContainer& container) override;
    void OnDestroy() override;

private:
    void SetCalculations(const MaskList& masks, bool active);

    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
    std::vector<int> _materialIndices{0};
    Engine::Ref<Engine::VirtualCamera> _virtualCamera;
    Engine::Ref<Engine::SpherePainter> _paintSphere;
    Coverage::CarPaintableMaskRatioCalculator* _carPaintableMaskRatioCalculator = nullptr;
    Engine::Ref<Engine::PaintableMesh> _paintable;
    MaskList _dirtMasks;
    MaskList _foamMasks;
    bool _coveredWithFoam = false;
    bool _unreachableLogged = false;
};

} // namespace Cars::CarElements
