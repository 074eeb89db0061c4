#pragma once
// A removable seat: per painted material a dirt mask and a foam mask (inside the area its paint
// mask allows), a damage texture that shows the decals of its damaged spots and a damage mask
// marking the areas to sand. It starts dirty and damaged while its job's seats stage is to come,
// is taken out and put back like a mat, and feeds the on-screen calculator one mask kind at a
// time.
#include "car/elements/ICarElementInitializable.h"
#include "car/elements/ICarInteriorElementSeat.h"
#include "car/elements/IScreenMaskCalculatorProvider.h"
#include "car/elements/InteriorElementTakeOut.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class Material;
class MeshRenderer;
class PaintableMesh;
class SpherePainter;
class Texture2D;
} // namespace Engine
namespace Cars::Coverage {
class CarPaintableMaskRatioCalculator;
class IMasksRatioOnScreenCalculator;
} // namespace Cars::Coverage
namespace Cars::Masks {
class MaskInfo;
}

namespace Cars::CarElements {

class CarInteriorSeat : public Engine::Component,
                        public Engine::IInjectable,
                        public ICarElementInitializable,
                        public ICarInteriorElementSeat,
                        public IScreenMaskCalculatorProvider {
public:
    using MaskList = std::vector<std::shared_ptr<Cars::Masks::MaskInfo>>;
    static int HighlightPropertyId();
    // Fixed whatever the quality.
    static constexpr int MaskSize = 128;
    static constexpr int DamageTextureSize = 512;
    static constexpr float DefaultWinRatio = 0.9387849f;

    // -- authored
    void SetMeshRenderer(Engine::MeshRenderer* renderer, std::vector<int> materialIndices);
    // White where dirt and foam may lie; none: everywhere.
    void SetPaintMask(std::shared_ptr<Engine::Texture2D> mask) { _paintMask = std::move(mask); }
    void SetWinRatio(float ratio) { _winRatio = ratio; }
    void SetForwardAxis(const Engine::Vector3& axis) { _forwardAxis = axis; }
    void SetCameraSettings(const Cameras::InteriorElementCameraSettings& settings) { _cameraSettings = settings; }
    void SetFixedCameraElementRotation(const Engine::Vector3& euler) { _fixedCameraElementRotation = euler; }
    void SetCleaningPositionPlacement(ESeatPlacementCleaningPosition placement) { _cleaningPositionPlacement = placement; }

    // -- ICarElementInitializable
    Engine::Routine Initialize(Car& owner) override;

    // -- ICarInteriorElementSeat
    const Cameras::InteriorElementCameraSettings& CameraSettings() const override { return _cameraSettings; }
    Engine::Vector3 FixedCameraElementRotation() const override { return _fixedCameraElementRotation; }
    Engine::Vector3 ForwardAxis() const override { return _forwardAxis; }
    ESeatPlacementCleaningPosition CleaningPositionPlacement() const override { return _cleaningPositionPlacement; }
    const std::vector<CarSeatDamage*>& DamagedSpots() const override { return _damagedSpots; }
    void SetDamageMaskCalculations(bool active) override;
    float GetDamageMaskRatio() override;
    void SetDamageTextureCalculations(bool active) override;
    float GetDamageTextureRatio() override;
    void RemoveDamage() override;

    // -- ICarInteriorElement
    Engine::Transform* Transform() const override { return transform(); }
    ECarInteriorElementState State() const override;
    const Utils::TransformInfo& OriginalTransformState() const override;
    void SetPaintableActive(bool active) override;
    void SetHighlight(bool active) override;
    void Assembly(bool animate) override;
    void Disassembly(bool animate) override;

    // -- ICarInteriorElementDirt and ICarInteriorElementFoam
    void SetInteriorElementDirtCalculations(bool active) override;
    float GetInteriorElementDirtRatio() override;
    void RemoveInteriorElementDirt() override;
    void SetInteriorElementFoamCalculations(bool active) override;
    float GetInteriorElementFoamRatio() override;
    void RemoveInteriorElementFoam() override;
    void CoverWithFoam() override;

    // -- IScreenMaskCalculatorProvider: the first mask of the kind last switched on
    ScreenMaskCalculationInfo ProvideCalculationInfo() override;

    // -- state, for tests and tools
    const MaskList& dirtMasks() const { return _dirtMasks; }
    const MaskList& foamMasks() const { return _foamMasks; }
    const MaskList& damageTextures() const { return _damageTextures; }
    const MaskList& damageMasks() const { return _damageMasks; }
    const std::vector<std::shared_ptr<Engine::Material>>& materials() const { return _materials; }
    int maskToProvide() const { return _maskToProvide; }

    void Inject(Engine::DiContainer& container) override;
    void Awake() override;
    void OnDestroy() override;

private:
    enum EMaskKind { Dirt = 0, Foam = 1, DamageMask = 2, DamageTexture = 3 };

    MaskList& Of(int kind);
    void SetCalculations(int kind, bool active);
    // The scaled mean (dirt, foam, damage texture) or the plain one (damage mask); -1 while a
    // mask of the array has no measurement.
    float Mean(const MaskList& masks, bool scaled, float unreachable);

    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
    std::vector<int> _materialIndices{0};
    std::shared_ptr<Engine::Texture2D> _paintMask;
    float _winRatio = DefaultWinRatio;
    Engine::Vector3 _forwardAxis{1.0f, 0.0f, 0.0f};
    Cameras::InteriorElementCameraSettings _cameraSettings;
    Engine::Vector3 _fixedCameraElementRotation;
    ESeatPlacementCleaningPosition _cleaningPositionPlacement = ESeatPlacementCleaningPosition::MeshCenter;

    Engine::Ref<Engine::SpherePainter> _paintSphere;
    Coverage::CarPaintableMaskRatioCalculator* _carPaintableMaskRatioCalculator = nullptr;
    Coverage::IMasksRatioOnScreenCalculator* _masksRatioOnScreenCalculator = nullptr;

    std::optional<InteriorElementTakeOut> _takeOut;
    Engine::Ref<Engine::PaintableMesh> _paintable;
    MaskList _dirtMasks, _foamMasks, _damageTextures, _damageMasks;
    std::vector<std::shared_ptr<Engine::Material>> _materials;
    int _maskToProvide = 0;
    std::vector<CarSeatDamage*> _damagedSpots;
    bool _coveredWithFoam = false;
    bool _unreachableLogged = false;
};

} // namespace Cars::CarElements
