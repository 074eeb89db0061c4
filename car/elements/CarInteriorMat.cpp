/*
 * Runs a removable mat that carries one dirt mask and one foam mask on a single material. Awake
 * builds the helper that takes the mat out and puts it back, and the state and assembly methods
 * pass their calls to it. Initialize copies the material, creates and fills the masks, and clears
 * them when the job has no pending mats stage. Cleaning then goes through the paintable, the
 * measuring switches and the ratios, where -1 means that there is no measurement yet.
 */
#include "car/elements/CarInteriorMat.h"

#include "car/Car.h"
#include "car/coverage/CarPaintableMaskRatioCalculator.h"
#include "car/elements/InteriorMasks.h"
#include "car/masks/MaskInfo.h"
#include "car/masks/MasksCreationUtils.h"
#include "career/jobs/GameJob.h"
#include "core/AppConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/paint/PaintableMesh.h"
#include "engine/paint/SpherePainter.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

namespace Cars::CarElements {

using Core::AppConstants;

int CarInteriorMat::HighlightPropertyId()
{
    static const int id = Engine::Shader::PropertyToID("_Highlight");
    return id;
}

void CarInteriorMat::SetMeshRenderer(Engine::MeshRenderer* renderer, int materialIndex)
{
    _meshRenderer = renderer;
    _materialIndex = materialIndex;
}

void CarInteriorMat::Inject(Engine::DiContainer& container)
{
    _paintSphere = container.TryResolve<Engine::SpherePainter>();
    _carPaintableMaskRatioCalculator = container.TryResolve<Coverage::CarPaintableMaskRatioCalculator>();
}

// The helper is bound to this mat by reference and does not exist before Awake, which is why the
// methods that use it check for it first.
void CarInteriorMat::Awake() { _takeOut.emplace(*this); }

ECarInteriorElementState CarInteriorMat::State() const
{
    // Before Awake the mat reports itself as in place.
    return _takeOut ? _takeOut->State() : ECarInteriorElementState::Assembled;
}

const Utils::TransformInfo& CarInteriorMat::OriginalTransformState() const
{
    // The method returns a reference, so the fallback has to outlive the call; a plain local would
    // leave the caller with a dangling reference.
    static const Utils::TransformInfo none;
    return _takeOut ? _takeOut->OriginalTransformState() : none;
}

void CarInteriorMat::Assembly(bool animate)
{
    if (_takeOut)
        _takeOut->Assembly(animate);
}

void CarInteriorMat::Disassembly(bool animate)
{
    if (_takeOut)
        _takeOut->Disassembly(animate);
}

Engine::Routine CarInteriorMat::Initialize(Car& owner)
{
    const std::shared_ptr<Career::GameJob> job = owner.GameJob();
    if (_meshRenderer) {
        Engine::MeshRenderer::MaterialList materials = _meshRenderer->sharedMaterials();
        // The index has to lie inside the list and name a filled slot. With two materials, index 2
        // fails the check, _material stays null and the error below is logged.
        if (_materialIndex >= 0 && _materialIndex < static_cast<int>(materials.size()) && materials[_materialIndex]) {
            _material = std::make_shared<Engine::Material>(*materials[_materialIndex]);
            // The renderer and _material now share one copy, so a highlight written through
            // _material shows on this mat and not on others with the same source material.
            materials[_materialIndex] = _material;
            _meshRenderer->SetSharedMaterials(std::move(materials));
        }
    }
    if (!_material)
        Engine::Log::Error("The mat has no material at its index; it shows no dirt", name());

    _paintable = gameObject()->AddComponent<Engine::PaintableMesh>();
    _dirtMask = std::make_shared<Masks::MaskInfo>();
    _dirtMask->Target = transform();
    _dirtMask->PaintGroup = AppConstants::PaintableGroupInteriorElementDirtMask;
    _foamMask = std::make_shared<Masks::MaskInfo>();
    _foamMask->Target = transform();
    // The foam mask differs from the dirt mask in its paint group, while the target is the same,
    // so a painter has to name the group to reach the right one.
    _foamMask->PaintGroup = AppConstants::PaintableGroupInteriorElementFoamMask;
    co_await Masks::MasksCreationUtils::Co_CreateMask(_dirtMask, *_paintable, MaskSize, MaskSize, "_DirtMask", _materialIndex);
    co_await Masks::MasksCreationUtils::Co_CreateMask(_foamMask, *_paintable, MaskSize, MaskSize, "_FoamMask", _materialIndex);
    // Both masks are created on the paintable before it is activated; keep that order when adding
    // another.
    _paintable->Activate();

    if (_paintSphere && _carPaintableMaskRatioCalculator != nullptr) {
        co_await Masks::MasksCreationUtils::Co_InitializeMask(_dirtMask, *_carPaintableMaskRatioCalculator, *_paintSphere, false);
        co_await Masks::MasksCreationUtils::Co_InitializeMask(_foamMask, *_carPaintableMaskRatioCalculator, *_paintSphere, true);
    } else {
        Engine::Log::Error("The mat's masks cannot be filled or measured without the painter and the calculator", name());
    }
    // Several waits lie between adding the paintable and this point, so it may no longer be there.
    if (!_paintable)
        co_return;
    // The mat cannot be painted until SetPaintableActive turns it on.
    _paintable->SetEnabled(false);
    // A mat with no stage to come still gets its masks, but they are cleared so that it shows as
    // clean.
    if (!job || !job->CleanMats.IsPending()) {
        RemoveInteriorElementDirt();
        RemoveInteriorElementFoam();
    }
    SetHighlight(false);
}

void CarInteriorMat::SetPaintableActive(bool active)
{
    if (_paintable)
        _paintable->SetEnabled(active);
}

void CarInteriorMat::SetHighlight(bool active)
{
    if (_material)
        _material->SetFloat(HighlightPropertyId(), active ? 1.0f : 0.0f);
}

float CarInteriorMat::Ratio(const Masks::MaskInfo& mask, float unreachable)
{
    // A caller has to tell -1 from 0: the first means no result yet, the second a mask with
    // nothing left on it.
    if (!mask.CalculationsActive)
        return -1.0f;
    // Both masks share the one _unreachableLogged flag.
    return InteriorMasks::Clamped(mask, unreachable, _unreachableLogged, name());
}

void CarInteriorMat::SetInteriorElementDirtCalculations(bool active)
{
    // Before Initialize there is no mask, and a request to start measuring is dropped, not kept
    // for later.
    if (!_dirtMask)
        return;
    if (_carPaintableMaskRatioCalculator != nullptr && _dirtMask->Texture)
        _carPaintableMaskRatioCalculator->SetTextureActive(_dirtMask->Texture.get(), active);
    // Lowering the flag in both directions makes the ratio read -1 after each switch, so an old
    // result is not mistaken for a new one.
    _dirtMask->CalculationsActive = false;
}

// An unreachable dirt mask counts as 0, that is clean, so it cannot hold up the cleaning.
float CarInteriorMat::GetInteriorElementDirtRatio() { return _dirtMask ? Ratio(*_dirtMask, 0.0f) : -1.0f; }

void CarInteriorMat::RemoveInteriorElementDirt()
{
    InteriorMasks::Clear({_dirtMask}, Engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
}

void CarInteriorMat::SetInteriorElementFoamCalculations(bool active)
{
    if (!_foamMask)
        return;
    if (_carPaintableMaskRatioCalculator != nullptr && _foamMask->Texture)
        _carPaintableMaskRatioCalculator->SetTextureActive(_foamMask->Texture.get(), active);
    _foamMask->CalculationsActive = false;
}

float CarInteriorMat::GetInteriorElementFoamRatio()
{
    // For an unreachable mask this gives 1 before CoverWithFoam and 0 after it, so neither
    // covering the mat nor rinsing it waits for a mask that cannot change.
    return _foamMask ? Ratio(*_foamMask, _coveredWithFoam ? 0.0f : 1.0f) : -1.0f;
}

void CarInteriorMat::RemoveInteriorElementFoam()
{
    InteriorMasks::Clear({_foamMask}, Engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
}

void CarInteriorMat::CoverWithFoam()
{
    // The flag comes before the painter check, so the foam ratio changes its reading of an
    // unreachable mask even when nothing can be painted.
    _coveredWithFoam = true;
    if (!_paintSphere)
        return;
    // White over the whole foam group is full cover, the opposite of the black that
    // RemoveInteriorElementFoam clears to.
    Masks::MasksCreationUtils::PaintWhole(*_paintSphere, Engine::Color(1.0f, 1.0f, 1.0f, 1.0f),
                                          AppConstants::PaintableGroupInteriorElementFoamMask, *transform());
}

void CarInteriorMat::OnDestroy()
{
    if (_carPaintableMaskRatioCalculator == nullptr)
        return;
    // The mat may be destroyed before Initialize has created its masks, so each pointer is
    // checked.
    for (const auto& mask : {_dirtMask, _foamMask})
        if (mask)
            Masks::MasksCreationUtils::ShutdownMask(*mask, *_carPaintableMaskRatioCalculator);
}

} // namespace Cars::CarElements
