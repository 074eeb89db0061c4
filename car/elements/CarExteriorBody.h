#pragma once
// A painted body mesh of the car: per managed sub-mesh a dirt mask (R dirt, G water), per
// car-paint sub-mesh a paint texture and a scratch layer. It gives the body's materials their
// shader values, starts each job with the dirt and water its stages call for, answers the
// dirt, droplet and scratch progress, repaints the body and describes itself to the on-screen
// coverage calculator.
#include "car/elements/ICarElementInitializable.h"
#include "car/elements/ICarExteriorElement.h"
#include "car/elements/IScreenMaskCalculatorProvider.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"
#include "engine/paint/PaintableTexture.h"

#include <memory>
#include <set>
#include <vector>

namespace Engine {
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
class PaintableMesh;
class SpherePainter;
} // namespace Engine
namespace Core {
class QZVEngine;
}
namespace Core::Catalogues {
class MaterialSettings;
}
namespace Cars::Coverage {
class CarPaintableMaskRatioCalculator;
class IMasksRatioOnScreenCalculator;
} // namespace Cars::Coverage
namespace Cars::Masks {
class MaskInfo;
}

namespace Cars::CarElements {

class CarExteriorBody : public Engine::Component,
                        public Engine::IInjectable,
                        public ICarElementInitializable,
                        public ICarExteriorElement,
                        public IScreenMaskCalculatorProvider {
public:
    // One managed sub-mesh.
    struct MeshElementInfo {
        int MaterialIndex = 0;
        bool IsCarPaint = true;
        bool DisableDirt = false;
        float DirtNoiseScale = 1.0f;
        Engine::PaintableUv ScratchesUVChannel = Engine::PaintableUv::First;
        std::shared_ptr<const Core::Catalogues::MaterialSettings> MaterialSettings;
        // Run time: the sub-mesh's own copy of the body material.
        std::shared_ptr<Engine::Material> Material;
    };

    static constexpr float MinDirtLevel = 0.5f;
    static constexpr float MaxDirtLevel = 1.0f;
    // Paint at or above this luminance gets dark scratch marks, below it light ones.
    static constexpr float LightPaintLuminance = 0.7f;
    using MaskList = std::vector<std::shared_ptr<Masks::MaskInfo>>;

    // -- authored
    void SetMeshComponents(Engine::MeshFilter* meshFilter, Engine::MeshRenderer* meshRenderer);
    void SetAutoFixSeamsOnStart(bool fix) { _autoFixSeamsOnStart = fix; }
    void SetElements(std::vector<MeshElementInfo> elements) { _elements = std::move(elements); }
    void SetCarBody(std::shared_ptr<Engine::Material> material) { _carBody = std::move(material); }
    void SetPaintSphere(Engine::SpherePainter* painter);
    const std::vector<MeshElementInfo>& elements() const { return _elements; }

    // -- ICarElementInitializable
    Engine::Routine Initialize(Car& owner) override;

    // -- ICarExteriorDirt
    void SetExteriorDirtCalculations(bool active) override;
    CarExteriorRatioInfo GetDirtRatio() override;
    void RemoveDirtExterior() override;
    // -- ICarExteriorWaterDroplets
    void SetWaterDropletsCalculations(bool active) override;
    CarExteriorRatioInfo GetWaterDropletsRatio() override;
    void RemoveWaterDroplets() override;
    void AddWaterDroplets() override;
    void SetDropletsVisibility(bool visible) override;
    // -- ICarPaint
    void SetCarPaintColor(const Engine::Color& color) override;
    // -- IScreenMaskCalculatorProvider
    ScreenMaskCalculationInfo ProvideCalculationInfo() override;

    // -- scratches and paint
    Engine::PaintableMesh* Paintable() const { return _paintable.get(); }
    void SetPaintable(Engine::PaintableMesh* paintable);
    float ScratchesVisibility = 0.0f;
    void AddScratchesVisibility(float amount);
    void SetScratchesVisibility(float visibility);
    void SetScratchesTexturesCalculations(bool active);
    CarExteriorRatioInfo GetScratchesCoverageRatio();
    // The same share read at once, counted over every texel like the running measurement.
    CarExteriorRatioInfo GetScratchesCoverageRatioNow();
    void RestartScratchesMask();
    void RestartPaintTextures();

    // Authoring action: the mesh components of the object itself.
    void GetMeshComponents();

    // -- state, for tests and tools
    const MaskList& dirtMasks() const { return _dirtMasks; }
    const MaskList& paintTextures() const { return _paintTextures; }
    const MaskList& scratchesTextures() const { return _scratchesTextures; }
    const Engine::Color& paintColor() const { return _paintColor; }
    bool dirtCalculationsEnabled() const { return _dirtCalculationsEnabled; }
    bool dropletsCalculationsEnabled() const { return _dropletsCalculationsEnabled; }

    void Inject(Engine::DiContainer& container) override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Routine Co_CreateMasks();
    Engine::Routine Co_InitializeMasks();
    Engine::Routine Co_RestartPaintTextures();
    void ApplyMaterials(float dirtLevel, bool dropletsShown, const Engine::Color& scratchesColor);
    void ClearDirtMasks(const Engine::Color& color, const Engine::Vector4& channels);
    // The walk of GetDirtRatio and its kin: sum of channel / MaxRatio over the counted masks.
    CarExteriorRatioInfo SumRatios(const MaskList& masks, float Masks::MaskInfo::*channel, bool cleanedShare,
                                   bool scratchLayers);
    void SetMasksActive(bool active);
    // A second registration adds an entry for the second kind of measurement.
    void SetOnScreenRegistration(bool active);
    void SetMaterialsFloat(int id, float value);

    Engine::Ref<Engine::MeshFilter> _meshFilter;
    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
    bool _autoFixSeamsOnStart = true;
    std::vector<MeshElementInfo> _elements;
    std::shared_ptr<Engine::Material> _carBody;
    Coverage::CarPaintableMaskRatioCalculator* _carPaintableMaskRatioCalculator = nullptr;
    Engine::Ref<Engine::SpherePainter> _paintSphere;
    Coverage::IMasksRatioOnScreenCalculator* _masksRatioOnScreenCalculator = nullptr;
    Core::QZVEngine* _qzvEngine = nullptr;

    Engine::Ref<Engine::PaintableMesh> _paintable;
    MaskList _dirtMasks;
    MaskList _paintTextures;
    MaskList _scratchesTextures;
    Engine::Color _paintColor;
    std::shared_ptr<Engine::Mesh> _fixedMesh;
    bool _dirtCalculationsEnabled = false;
    bool _dropletsCalculationsEnabled = false;
    // Masks the mesh cannot reach are reported once each, not at every progress query.
    std::set<const Masks::MaskInfo*> _skippedLogged;
};

} // namespace Cars::CarElements
