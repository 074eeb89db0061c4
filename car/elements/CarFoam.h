#pragma once
// The foam layer: a skin laid over the body that the foam gun paints foam onto, held in one
// mask whose covered share is the foam stage's progress, wearing the foam-gun skin's look.
#include "car/elements/ICarElementInitializable.h"
#include "car/elements/IFoamable.h"
#include "car/elements/IScreenMaskCalculatorProvider.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"

#include <memory>

namespace Engine {
class Material;
class MeshFilter;
class MeshRenderer;
class PaintableMesh;
class SignalBus;
class SpherePainter;
} // namespace Engine
namespace Cars {
class CarFoamFadeOutController;
}
namespace Cars::Coverage {
class CarPaintableMaskRatioCalculator;
class IMasksRatioOnScreenCalculator;
} // namespace Cars::Coverage
namespace Cars::Masks {
class MaskInfo;
}
namespace Detailing::Tools {
class ToolsSkinsManager;
}

namespace Cars::CarElements {

class CarFoam : public Engine::Component,
                public Engine::IInjectable,
                public ICarElementInitializable,
                public IFoamable,
                public IScreenMaskCalculatorProvider {
public:
    static int NormalMapNoiseScaleId();
    static constexpr const char* FoamMaskProperty = "FoamMask";
    static constexpr int FoamMaskSize = 64;

    // -- authored
    void SetMeshComponents(Engine::MeshFilter* meshFilter, Engine::MeshRenderer* meshRenderer);
    void SetExcludeFromRatioContribution(bool exclude) { _excludeFromRationContribution = exclude; }
    void SetNormalMapNoiseScale(bool overrideNoiseScale, float scale);
    void SetFoamMaterial(std::shared_ptr<Engine::Material> material) { _foamMaterial = std::move(material); }
    void SetPaintSphere(Engine::SpherePainter* painter);

    // -- ICarElementInitializable
    Engine::Routine Initialize(Car& owner) override;

    // -- IFoamable
    bool ExcludeFromRatioContribution() const override { return _excludeFromRationContribution; }
    void SetFoamCalculations(bool active) override;
    float GetFoamRatio() override;
    void RemoveAllFoam() override;

    // -- IScreenMaskCalculatorProvider
    ScreenMaskCalculationInfo ProvideCalculationInfo() override;

    // Authoring action: the mesh components of the object itself.
    void GetMeshComponents();

    // -- state, for tests and tools
    const std::shared_ptr<Masks::MaskInfo>& foamMask() const { return _foamMask; }
    Engine::PaintableMesh* paintable() const { return _paintable.get(); }

    void Inject(Engine::DiContainer& container) override;
    void OnDestroy() override;

private:
    // The foam gun's skin gives the foam its colours and texture.
    void ApplyFoamSkin();

    Engine::Ref<Engine::MeshFilter> _meshFilter;
    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
    bool _excludeFromRationContribution = false;
    bool _overrideNoiseScale = false;
    float _normalMapNoiseScale = 300.0f;
    std::shared_ptr<Engine::Material> _foamMaterial;
    Engine::Ref<Engine::SpherePainter> _paintSphere;

    Coverage::CarPaintableMaskRatioCalculator* _carPaintableMaskRatioCalculator = nullptr;
    CarFoamFadeOutController* _carFoamFadeOutController = nullptr;
    Coverage::IMasksRatioOnScreenCalculator* _masksRatioOnScreenCalculator = nullptr;
    Detailing::Tools::ToolsSkinsManager* _toolsSkinsManager = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    bool _subscribed = false;

    Engine::Ref<Engine::PaintableMesh> _paintable;
    std::shared_ptr<Masks::MaskInfo> _foamMask;
    bool _emptyMaskLogged = false;
};

} // namespace Cars::CarElements
