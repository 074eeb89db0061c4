#pragma once
// A removable floor mat: its own copy of its material, a dirt mask and a foam mask on one
// paintable, dirty or clean by its job's mats stage, taken out of the car and put back.
#include "car/elements/ICarElementInitializable.h"
#include "car/elements/ICarInteriorElementMat.h"
#include "car/elements/InteriorElementTakeOut.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"

#include <memory>
#include <optional>

namespace Engine {
class Material;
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

class CarInteriorMat : public Engine::Component,
                       public Engine::IInjectable,
                       public ICarElementInitializable,
                       public ICarInteriorElementMat {
public:
    static int HighlightPropertyId();
    // Fixed whatever the quality.
    static constexpr int MaskSize = 128;

    // -- authored
    void SetMeshRenderer(Engine::MeshRenderer* renderer, int materialIndex);

    // -- ICarElementInitializable
    Engine::Routine Initialize(Car& owner) override;

    // -- ICarInteriorElement
    Engine::Transform* Transform() const override { return transform(); }
    ECarInteriorElementState State() const override;
    const Utils::TransformInfo& OriginalTransformState() const override;
    void SetPaintableActive(bool active) override;
    void SetHighlight(bool active) override;
    void Assembly(bool animate) override;
    void Disassembly(bool animate) override;

    // -- ICarInteriorElementDirt: the share still dirty
    void SetInteriorElementDirtCalculations(bool active) override;
    float GetInteriorElementDirtRatio() override;
    void RemoveInteriorElementDirt() override;

    // -- ICarInteriorElementFoam: the share under foam
    void SetInteriorElementFoamCalculations(bool active) override;
    float GetInteriorElementFoamRatio() override;
    void RemoveInteriorElementFoam() override;
    void CoverWithFoam() override;

    // -- state, for tests and tools
    const std::shared_ptr<Masks::MaskInfo>& dirtMask() const { return _dirtMask; }
    const std::shared_ptr<Masks::MaskInfo>& foamMask() const { return _foamMask; }
    const std::shared_ptr<Engine::Material>& material() const { return _material; }
    Engine::PaintableMesh* paintable() const { return _paintable.get(); }

    void Inject(Engine::DiContainer& container) override;
    void Awake() override;
    void OnDestroy() override;

private:
    float Ratio(const Masks::MaskInfo& mask, float unreachable);

    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
    int _materialIndex = 0;
    Engine::Ref<Engine::SpherePainter> _paintSphere;
    Coverage::CarPaintableMaskRatioCalculator* _carPaintableMaskRatioCalculator = nullptr;
    std::optional<InteriorElementTakeOut> _takeOut;
    Engine::Ref<Engine::PaintableMesh> _paintable;
    std::shared_ptr<Masks::MaskInfo> _dirtMask;
    std::shared_ptr<Masks::MaskInfo> _foamMask;
    std::shared_ptr<Engine::Material> _material;
    // A mask the mesh cannot reach reads foamed until the foam cover, bare after it.
    bool _coveredWithFoam = false;
    bool _unreachableLogged = false;
};

} // namespace Cars::CarElements
