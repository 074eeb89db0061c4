/*
 * Builds a paintable foam layer on the car, measures how much of it is covered and keeps its look
 * in step with the foam gun's skin. Initialize must run first: it gives the renderer its material,
 * creates the mask and prepares it for measuring, and repaints the foam if the job was saved
 * between foaming and washing. After that, measuring is switched on and off, and the ratio is read
 * from the same mask that is painted and cleared. OnDestroy takes the mask and the skin
 * subscription down again.
 */
#include "car/elements/CarFoam.h"

#include "car/Car.h"
#include "car/CarFoamFadeOutController.h"
#include "car/coverage/CarPaintableMaskRatioCalculator.h"
#include "car/coverage/IMasksRatioOnScreenCalculator.h"
#include "car/elements/ScreenMaskCalculationInfo.h"
#include "car/masks/MaskInfo.h"
#include "car/masks/MasksCreationUtils.h"
#include "career/jobs/GameJob.h"
#include "core/AppConstants.h"
#include "core/signals/GameSignals.h"
#include "detailing/tools/ToolSkinDefinition.h"
#include "detailing/tools/ToolsSkinsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/paint/PaintableMesh.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/paint/SpherePainter.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/signals/SignalBus.h"

namespace Cars::CarElements {

int CarFoam::NormalMapNoiseScaleId()
{
    static const int id = Engine::Shader::PropertyToID("NormalMapNoiseScale");
    return id;
}

void CarFoam::SetMeshComponents(Engine::MeshFilter* meshFilter, Engine::MeshRenderer* meshRenderer)
{
    _meshFilter = meshFilter;
    _meshRenderer = meshRenderer;
}

// The scale is used only when the override is on, and Initialize reads it once, so a later call
// does not change the material already in use.
void CarFoam::SetNormalMapNoiseScale(bool overrideNoiseScale, float scale)
{
    _overrideNoiseScale = overrideNoiseScale;
    _normalMapNoiseScale = scale;
}

void CarFoam::SetPaintSphere(Engine::SpherePainter* painter) { _paintSphere = painter; }

void CarFoam::GetMeshComponents()
{
    _meshFilter = GetComponent<Engine::MeshFilter>();
    _meshRenderer = GetComponent<Engine::MeshRenderer>();
}

// Each service may be absent, so every use of these pointers tests for null first.
void CarFoam::Inject(Engine::DiContainer& container)
{
    _carPaintableMaskRatioCalculator = container.TryResolve<Coverage::CarPaintableMaskRatioCalculator>();
    _carFoamFadeOutController = container.TryResolve<CarFoamFadeOutController>();
    _masksRatioOnScreenCalculator = container.TryResolve<Coverage::IMasksRatioOnScreenCalculator>();
    _toolsSkinsManager = container.TryResolve<Detailing::Tools::ToolsSkinsManager>();
    _signalBus = container.TryResolve<Engine::SignalBus>();
}

// Writes into the renderer's current material, so it has to run after Initialize has put the foam
// material there. Without a foam skin the previous colours and texture stay.
void CarFoam::ApplyFoamSkin()
{
    if (_toolsSkinsManager == nullptr || !_meshRenderer)
        return;
    const Detailing::Tools::ToolSkinDefinition* skin =
        _toolsSkinsManager->GetSkinDefinition(Detailing::Tools::EDetailingTool::FoamGun);
    if (skin == nullptr || !skin->FoamSkin) {
        Engine::Log::Info("FoamSkin is null!");
        return;
    }
    const auto material = _meshRenderer->material();
    if (!material)
        return;
    material->SetColor("FoamColorA", skin->FoamSkin->ColorA);
    material->SetColor("FoamColorB", skin->FoamSkin->ColorB);
    material->SetTexture("FoamTexture", skin->FoamSkin->Texture);
}

Engine::Routine CarFoam::Initialize(Car& owner)
{
    const std::shared_ptr<Career::GameJob> job = owner.GameJob();
    if (_foamMaterial && _meshRenderer) {
        // A copy is made so that the noise scale and skin colours do not alter the authored
        // material.
        auto material = std::make_shared<Engine::Material>(*_foamMaterial);
        if (_overrideNoiseScale)
            material->SetFloat(NormalMapNoiseScaleId(), _normalMapNoiseScale);
        _meshRenderer->SetEnabled(true);
        _meshRenderer->SetMaterial(std::move(material));
    } else {
        Engine::Log::Error("The foam layer has no foam material or renderer", name());
    }

    _paintable = gameObject()->AddComponent<Engine::PaintableMesh>();
    _foamMask = std::make_shared<Masks::MaskInfo>();
    _foamMask->Target = transform();
    _foamMask->PaintGroup = Core::AppConstants::PaintableGroupCarBodyFoamMask;
    co_await Masks::MasksCreationUtils::Co_CreateMask(_foamMask, *_paintable, FoamMaskSize, FoamMaskSize, FoamMaskProperty, 0);

    _paintable->Activate();
    if (!_paintSphere || _carPaintableMaskRatioCalculator == nullptr) {
        Engine::Log::Error("The foam mask cannot be measured without its painter and the calculator", name());
        co_return;
    }
    co_await Masks::MasksCreationUtils::Co_InitializeMask(_foamMask, *_carPaintableMaskRatioCalculator, *_paintSphere, true);
    // Tested again because the painter or the mesh may have gone while the routine was waiting.
    if (!_paintSphere || !_paintable)
        co_return;

    // Foamed and saved before the washing: the foam is still on.
    const bool foamed = job && job->ExteriorFoam.Enable && job->ExteriorFoam.Completed && job->PressureWasher.Enable &&
                        !job->PressureWasher.Completed;
    // All four conditions must hold. With foam completed and washing enabled but not completed,
    // the whole mask is painted; if the job has no washing stage, the layer starts without foam.
    if (foamed) {
        // PaintWhole is given no mesh, so the painter must be aimed at this one beforehand.
        _paintSphere->SetTargetModel(_paintable.get());
        Masks::MasksCreationUtils::PaintWhole(*_paintSphere, Engine::Color(1.0f, 1.0f, 1.0f, 1.0f), _foamMask->PaintGroup,
                                              *transform());
    }
    // Runs even when nothing was painted, so the painter is not left aimed at this mesh.
    _paintSphere->SetTargetModel(nullptr);

    ApplyFoamSkin();
    if (_signalBus != nullptr && _signalBus->IsDeclared<Core::Signals::ToolSkinSelected>()) {
        // Any tool's skin: the foam gun's is applied again, unchanged or not.
        _signalBus->Subscribe<Core::Signals::ToolSkinSelected>(this, &CarFoam::ApplyFoamSkin);
        // Remembered so that OnDestroy unsubscribes only what was really subscribed.
        _subscribed = true;
    }
}

// Does nothing until Initialize has created the mask.
void CarFoam::SetFoamCalculations(bool active)
{
    if (!_foamMask)
        return;
    if (_carPaintableMaskRatioCalculator != nullptr)
        _carPaintableMaskRatioCalculator->SetTextureActive(_foamMask->Texture.get(), active);
    // Cleared when switching on as well as off, so GetFoamRatio answers -1 instead of an old share
    // until the flag is set again.
    _foamMask->CalculationsActive = false;
    if (_masksRatioOnScreenCalculator == nullptr)
        return;
    if (active)
        _masksRatioOnScreenCalculator->Register(this);
    else
        _masksRatioOnScreenCalculator->UnRegister(this);
}

// Returns the covered share, or -1 while there is no measurement.
float CarFoam::GetFoamRatio()
{
    if (!_foamMask || !_foamMask->CalculationsActive)
        return -1.0f;
    // Also keeps the division below from dividing by zero.
    if (_foamMask->MaxRatio <= 0.0f) {
        // Nothing of this layer can hold foam: it cannot hold the stage back.
        if (!_emptyMaskLogged)
            Engine::Log::Warning("The foam mask reaches no texel; it counts as covered: " + _foamMask->ToString(), name());
        _emptyMaskLogged = true;
        return 1.0f;
    }
    // MaxRatio is the most the mesh can reach in the mask, so a full layer gives 1: with RatioR
    // 0.3 and MaxRatio 0.6 the answer is 0.5.
    return _foamMask->RatioR / _foamMask->MaxRatio;
}

void CarFoam::RemoveAllFoam()
{
    if (!_foamMask || !_foamMask->Texture)
        return;
    // Black leaves the red channel at 0, which is no foam. The texture keeps this clear colour for
    // later clears.
    _foamMask->Texture->ClearColor = Engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    _foamMask->Texture->Clear();
}

ScreenMaskCalculationInfo CarFoam::ProvideCalculationInfo()
{
    ScreenMaskCalculationInfo info;
    info.MeshFilter = _meshFilter;
    // Before the mask has a texture, the list stays empty.
    if (_foamMask && _foamMask->Texture)
        info.PaintableTextures.emplace_back(_foamMask->Texture);
    info.InvertMask = false;
    // Red alone is counted, uninverted, matching the RatioR that GetFoamRatio reads.
    info.Channel = Engine::Vector4(1.0f, 0.0f, 0.0f, 0.0f);
    return info;
}

void CarFoam::OnDestroy()
{
    // The fade-out controller knows the mask by its texture pointer, so it is told before the mask
    // is shut down.
    if (_carFoamFadeOutController != nullptr && _foamMask)
        _carFoamFadeOutController->Unregister(_foamMask->Texture.get());
    if (_foamMask && _carPaintableMaskRatioCalculator != nullptr)
        Masks::MasksCreationUtils::ShutdownMask(*_foamMask, *_carPaintableMaskRatioCalculator);
    if (_subscribed && _signalBus != nullptr)
        _signalBus->Unsubscribe<Core::Signals::ToolSkinSelected>(this, &CarFoam::ApplyFoamSkin);
}

} // namespace Cars::CarElements
