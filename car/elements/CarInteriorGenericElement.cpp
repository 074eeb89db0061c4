/*
 * Keeps a dirt mask and a foam mask for each listed material of an interior surface and reports
 * how much of each is left. Initialize gives the renderer its own material copies, creates and
 * fills the masks, then clears them if the job has no pending interior-elements stage. Afterwards
 * a caller enables the paintable, switches measuring on and reads the ratios. The ratios depend on
 * each mask's CalculationsActive flag, and the foam ratio also on whether CoverWithFoam has been
 * called.
 */
#include "car/elements/CarInteriorGenericElement.h"

#include "car/Car.h"
#include "car/coverage/CarPaintableMaskRatioCalculator.h"
#include "car/elements/InteriorMasks.h"
#include "car/masks/MaskInfo.h"
#include "car/masks/MasksCreationUtils.h"
#include "career/jobs/GameJob.h"
#include "core/AppConstants.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/paint/PaintableMesh.h"
#include "engine/paint/SpherePainter.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace Cars::CarElements {

using Core::AppConstants;

void CarInteriorGenericElement::SetMeshRenderer(Engine::MeshRenderer* renderer, std::vector<int> materialIndices)
{
    // The indices choose both the materials to copy and the masks to create, so they have to be
    // set before Initialize runs.
    _meshRenderer = renderer;
    _materialIndices = std::move(materialIndices);
}

void CarInteriorGenericElement::SetVirtualCamera(Engine::VirtualCamera* camera) { _virtualCamera = camera; }

void CarInteriorGenericElement::Inject(Engine::DiContainer& container)
{
    // Either lookup may come back empty. Initialize then logs an error and leaves the masks
    // unfilled, and the methods below check before using them.
    _paintSphere = container.TryResolve<Engine::SpherePainter>();
    _carPaintableMaskRatioCalculator = container.TryResolve<Coverage::CarPaintableMaskRatioCalculator>();
}

Engine::Routine CarInteriorGenericElement::Initialize(Car& owner)
{
    const std::shared_ptr<Career::GameJob> job = owner.GameJob();
    if (_virtualCamera)
        _virtualCamera->SetPriority(-1);
    if (_meshRenderer) {
        Engine::MeshRenderer::MaterialList list = _meshRenderer->sharedMaterials();
        // An index outside the list or on an empty slot is passed over: with two materials and
        // indices 0 and 2, only material 0 is copied.
        for (int index : _materialIndices)
            if (index >= 0 && index < static_cast<int>(list.size()) && list[index])
                list[index] = std::make_shared<Engine::Material>(*list[index]);
        // The list is a local value, so the renderer does not see the copies until it is set back.
        _meshRenderer->SetSharedMaterials(std::move(list));
    }
    _paintable = gameObject()->AddComponent<Engine::PaintableMesh>();
    _dirtMasks.clear();
    _foamMasks.clear();
    for (int index : _materialIndices) {
        auto dirt = std::make_shared<Cars::Masks::MaskInfo>();
        dirt->Target = transform();
        // Both masks of a material have the same target; the paint group is what tells dirt from
        // foam when something is painted.
        dirt->PaintGroup = AppConstants::PaintableGroupInteriorElementDirtMask;
        auto foam = std::make_shared<Cars::Masks::MaskInfo>();
        foam->Target = transform();
        foam->PaintGroup = AppConstants::PaintableGroupInteriorElementFoamMask;
        co_await Cars::Masks::MasksCreationUtils::Co_CreateMask(dirt, *_paintable, MaskSize, MaskSize, "_DirtMask", index);
        co_await Cars::Masks::MasksCreationUtils::Co_CreateMask(foam, *_paintable, MaskSize, MaskSize, "_FoamMask", index);
        _dirtMasks.push_back(std::move(dirt));
        _foamMasks.push_back(std::move(foam));
    }
    // Activation waits until the masks of all listed materials have been created on the paintable.
    _paintable->Activate();
    if (_paintSphere && _carPaintableMaskRatioCalculator != nullptr) {
        co_await InteriorMasks::Co_Initialize(_dirtMasks, *_carPaintableMaskRatioCalculator, *_paintSphere, false);
        co_await InteriorMasks::Co_Initialize(_foamMasks, *_carPaintableMaskRatioCalculator, *_paintSphere, true);
    } else {
        Engine::Log::Error("The interior element's masks cannot be filled or measured without the painter and the calculator",
                           name());
    }
    // The paintable may have gone during the waits above, so it is checked before the last steps.
    if (!_paintable)
        co_return;
    // Painting stays off until SetPaintableActive turns it on.
    _paintable->SetEnabled(false);
    // The masks are made even when there is nothing to clean, and are then cleared so that the
    // surface shows neither dirt nor foam.
    if (!job || !job->CleanInteriorElements.IsPending()) {
        RemoveInteriorElementDirt();
        RemoveInteriorElementFoam();
    }
}

void CarInteriorGenericElement::SetPaintableActive(bool active)
{
    if (_paintable)
        _paintable->SetEnabled(active);
}

void CarInteriorGenericElement::SetCalculations(const MaskList& masks, bool active)
{
    for (const auto& mask : masks) {
        if (_carPaintableMaskRatioCalculator != nullptr && mask->Texture)
            _carPaintableMaskRatioCalculator->SetTextureActive(mask->Texture.get(), active);
        // The flag is dropped when switching on as well as off. The ratios therefore leave the
        // mask out until the flag is raised again, instead of using a result from before the
        // switch.
        mask->CalculationsActive = false;
    }
}

void CarInteriorGenericElement::SetInteriorElementDirtCalculations(bool active) { SetCalculations(_dirtMasks, active); }
void CarInteriorGenericElement::SetInteriorElementFoamCalculations(bool active) { SetCalculations(_foamMasks, active); }

float CarInteriorGenericElement::GetInteriorElementDirtRatio()
{
    float sum = 0.0f;
    int measured = 0;
    for (const auto& mask : _dirtMasks) {
        if (!mask->CalculationsActive)
            continue;
        // The 0 is what a mask the mesh cannot reach counts as, so such a mask does not keep the
        // surface dirty.
        sum += InteriorMasks::Raw(*mask, 0.0f, _unreachableLogged, name());
        ++measured;
    }
    // Only measured masks are in the divisor: with three masks of which two read 0.5 and 0.3, the
    // result is 0.4. The -1 keeps "not measured yet" apart from a clean 0.
    return measured == 0 ? -1.0f : std::clamp(sum / static_cast<float>(measured), 0.0f, 1.0f);
}

float CarInteriorGenericElement::GetInteriorElementFoamRatio()
{
    if (_foamMasks.empty())
        return 0.0f;
    float sum = 0.0f;
    for (const auto& mask : _foamMasks)
        if (mask->CalculationsActive)
            sum += InteriorMasks::Clamped(*mask, _coveredWithFoam ? 0.0f : 1.0f, _unreachableLogged, name());
    // Unlike the dirt ratio, this divides by all masks, so an unmeasured one counts as bare: one
    // mask at 0.8 and one unmeasured give 0.4.
    return std::clamp(sum / static_cast<float>(_foamMasks.size()), 0.0f, 1.0f);
}

void CarInteriorGenericElement::RemoveInteriorElementDirt()
{
    InteriorMasks::Clear(_dirtMasks, Engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
}

void CarInteriorGenericElement::RemoveInteriorElementFoam()
{
    InteriorMasks::Clear(_foamMasks, Engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
}

void CarInteriorGenericElement::CoverWithFoam()
{
    // The flag is set even without a painter, since it changes how GetInteriorElementFoamRatio
    // reads unreachable masks. Nothing in this class sets it back.
    _coveredWithFoam = true;
    if (_paintSphere)
        Cars::Masks::MasksCreationUtils::PaintWhole(*_paintSphere, Engine::Color(1.0f, 1.0f, 1.0f, 1.0f),
                                                    AppConstants::PaintableGroupInteriorElementFoamMask, *transform());
}

void CarInteriorGenericElement::OnDestroy()
{
    if (_carPaintableMaskRatioCalculator == nullptr)
        return;
    // If Initialize never ran, both lists are empty and the loops do nothing.
    for (const auto& mask : _dirtMasks)
        Cars::Masks::MasksCreationUtils::ShutdownMask(*mask, *_carPaintableMaskRatioCalculator);
    for (const auto& mask : _foamMasks)
        Cars::Masks::MasksCreationUtils::ShutdownMask(*mask, *_carPaintableMaskRatioCalculator);
}

} // namespace Cars::CarElements
