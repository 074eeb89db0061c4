/*
 * Builds four kinds of paintable mask for a seat, one mask of each kind per material index, and
 * reports how much of them is left. Inject and Awake supply the services, the take-out helper and
 * the damaged spots; Initialize then copies the materials, creates and fills the masks, paints the
 * spots and wipes everything if the job has no seat cleaning to come. After that, tools switch
 * measurement on for one kind through SetCalculations, and Mean turns the results into a ratio.
 * The kind last switched on is also the one handed to the on-screen calculator.
 */
#include "car/elements/CarInteriorSeat.h"

#include "car/Car.h"
#include "car/coverage/CarPaintableMaskRatioCalculator.h"
#include "car/coverage/IMasksRatioOnScreenCalculator.h"
#include "car/elements/CarSeatDamage.h"
#include "car/elements/InteriorMasks.h"
#include "car/elements/ScreenMaskCalculationInfo.h"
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
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace Cars::CarElements {

using Core::AppConstants;

namespace {

// Erases the dirt, foam and damage masks; the damage texture is erased with Transparent instead,
// so that its alpha drops to 0 as well.
const Engine::Color OpaqueBlack(0.0f, 0.0f, 0.0f, 1.0f);
const Engine::Color Transparent(0.0f, 0.0f, 0.0f, 0.0f);

// Kinds is indexed by EMaskKind, so a new kind needs a row at the matching position, a case in Of
// and a place in the creation order of Initialize.
struct MaskKind {
    int Group;
    const char* Slot;
    int Size;
};

// Dirt, foam, damage mask, damage texture: the order of the mask-kind numbers.
const MaskKind Kinds[4] = {
    {AppConstants::PaintableGroupInteriorElementDirtMask, "_DirtMask", CarInteriorSeat::MaskSize},
    {AppConstants::PaintableGroupInteriorElementFoamMask, "_FoamMask", CarInteriorSeat::MaskSize},
    {AppConstants::PaintableGroupInteriorSeatDamageMask, "_DamageMask", CarInteriorSeat::MaskSize},
    {AppConstants::PaintableGroupInteriorSeatDamage, "_DamageTexture", CarInteriorSeat::DamageTextureSize},
};

} // namespace

int CarInteriorSeat::HighlightPropertyId()
{
    // The lookup runs on the first call and not during static initialisation; later calls reuse
    // the id.
    static const int id = Engine::Shader::PropertyToID("_Highlight");
    return id;
}

void CarInteriorSeat::SetMeshRenderer(Engine::MeshRenderer* renderer, std::vector<int> materialIndices)
{
    _meshRenderer = renderer;
    _materialIndices = std::move(materialIndices);
}

void CarInteriorSeat::Inject(Engine::DiContainer& container)
{
    _paintSphere = container.TryResolve<Engine::SpherePainter>();
    _carPaintableMaskRatioCalculator = container.TryResolve<Coverage::CarPaintableMaskRatioCalculator>();
    _masksRatioOnScreenCalculator = container.TryResolve<Coverage::IMasksRatioOnScreenCalculator>();
}

// Must run before Initialize, which paints the spots collected here. Until then _takeOut is empty,
// so State reports Assembled while Assembly and Disassembly do nothing.
void CarInteriorSeat::Awake()
{
    _takeOut.emplace(*this);
    _damagedSpots = GetComponentsInChildren<CarSeatDamage>(true);
}

ECarInteriorElementState CarInteriorSeat::State() const
{
    return _takeOut ? _takeOut->State() : ECarInteriorElementState::Assembled;
}

const Utils::TransformInfo& CarInteriorSeat::OriginalTransformState() const
{
    // The method returns a reference, so the fallback is static to outlive the call.
    static const Utils::TransformInfo none;
    return _takeOut ? _takeOut->OriginalTransformState() : none;
}

void CarInteriorSeat::Assembly(bool animate)
{
    if (_takeOut)
        _takeOut->Assembly(animate);
}

void CarInteriorSeat::Disassembly(bool animate)
{
    if (_takeOut)
        _takeOut->Disassembly(animate);
}

// Any number other than 0, 1 or 2 ends up at the damage textures, so callers holding an unchecked
// number must test its range first, as ProvideCalculationInfo does.
CarInteriorSeat::MaskList& CarInteriorSeat::Of(int kind)
{
    switch (kind) {
    case Dirt: return _dirtMasks;
    case Foam: return _foamMasks;
    case DamageMask: return _damageMasks;
    default: return _damageTextures;
    }
}

Engine::Routine CarInteriorSeat::Initialize(Car& owner)
{
    // Held by the coroutine across its waits, so the job is still alive when its cleaning stage is
    // checked at the end.
    const std::shared_ptr<Career::GameJob> job = owner.GameJob();
    _materials.clear();
    if (_meshRenderer) {
        Engine::MeshRenderer::MaterialList list = _meshRenderer->sharedMaterials();
        for (int index : _materialIndices) {
            std::shared_ptr<Engine::Material> copy;
            if (index >= 0 && index < static_cast<int>(list.size()) && list[index]) {
                // The seat gets its own copy, so the highlight and the mask textures do not show
                // on other renderers that share the material.
                copy = std::make_shared<Engine::Material>(*list[index]);
                list[index] = copy;
            }
            // A null is stored for an index outside the list or an empty slot, which keeps
            // _materials in step with _materialIndices; SetHighlight skips such entries.
            _materials.push_back(copy);
        }
        _meshRenderer->SetSharedMaterials(std::move(list));
    }
    _paintable = gameObject()->AddComponent<Engine::PaintableMesh>();

    // Dirt, foam, damage texture, damage mask: the order the masks are made and filled in.
    const int creationOrder[4] = {Dirt, Foam, DamageTexture, DamageMask};
    // The four lists get their entries before the first co_await, so code running between the
    // steps finds one entry per material index even where the texture is not made yet.
    for (int kind : creationOrder) {
        MaskList& masks = Of(kind);
        masks.clear();
        for (std::size_t i = 0; i < _materialIndices.size(); ++i) {
            auto mask = std::make_shared<Cars::Masks::MaskInfo>();
            mask->Target = transform();
            mask->PaintGroup = Kinds[kind].Group;
            masks.push_back(mask);
        }
    }
    for (int kind : creationOrder)
        for (std::size_t i = 0; i < _materialIndices.size(); ++i)
            co_await Cars::Masks::MasksCreationUtils::Co_CreateMask(Of(kind)[i], *_paintable, Kinds[kind].Size, Kinds[kind].Size,
                                                                    Kinds[kind].Slot, _materialIndices[i]);
    // Only dirt and foam are confined to the paint mask; the two damage kinds are left
    // unrestricted.
    if (_paintMask)
        for (int kind : {Dirt, Foam})
            for (const auto& mask : Of(kind))
                if (mask->Texture)
                    mask->Texture->SetLocalMask(_paintMask);
    _paintable->Activate();

    if (_paintSphere && _carPaintableMaskRatioCalculator != nullptr) {
        co_await InteriorMasks::Co_Initialize(_dirtMasks, *_carPaintableMaskRatioCalculator, *_paintSphere, false);
        co_await InteriorMasks::Co_Initialize(_foamMasks, *_carPaintableMaskRatioCalculator, *_paintSphere, true);
        co_await InteriorMasks::Co_Initialize(_damageTextures, *_carPaintableMaskRatioCalculator, *_paintSphere, false);
        // The texture is emptied before the spots paint further down; clearing it after them would
        // wipe their decals.
        InteriorMasks::Clear(_damageTextures, Transparent);
        co_await InteriorMasks::Co_Initialize(_damageMasks, *_carPaintableMaskRatioCalculator, *_paintSphere, true);
    } else {
        // The routine carries on after this error: the masks exist but have not been filled, and
        // the spots are still asked to paint.
        Engine::Log::Error("The seat's masks cannot be filled or measured without the painter and the calculator", name());
    }
    // _paintable is tested again for each spot because every wait gives other code a chance to run
    // and the component may be gone by then.
    for (CarSeatDamage* spot : _damagedSpots)
        if (spot && _paintable)
            co_await spot->Paint();
    if (!_paintable)
        co_return;
    SetPaintableActive(false);
    SetHighlight(false);
    // With no job, or with the seat stage not pending, the seat starts clean. This has to stay
    // last, since the fills and the spots' painting above would otherwise put dirt and damage
    // back.
    if (!job || !job->CleanSeats.IsPending()) {
        RemoveInteriorElementDirt();
        RemoveInteriorElementFoam();
        RemoveDamage();
    }
}

void CarInteriorSeat::SetPaintableActive(bool active)
{
    if (_paintable)
        _paintable->SetEnabled(active);
}

void CarInteriorSeat::SetHighlight(bool active)
{
    for (const auto& material : _materials)
        if (material)
            material->SetFloat(HighlightPropertyId(), active ? 1.0f : 0.0f);
}

// Switches measuring of one mask kind on or off. Registration covers the whole seat and not a
// single kind, so switch the old kind off before switching the new one on; switching any kind off
// unregisters the seat.
void CarInteriorSeat::SetCalculations(int kind, bool active)
{
    for (const auto& mask : Of(kind)) {
        if (_carPaintableMaskRatioCalculator != nullptr && mask->Texture)
            _carPaintableMaskRatioCalculator->SetTextureActive(mask->Texture.get(), active);
        // Cleared in both directions, so Mean answers -1 rather than use an old measurement until
        // the flag is set again.
        mask->CalculationsActive = false;
    }
    if (_masksRatioOnScreenCalculator == nullptr)
        return;
    if (active) {
        // Set before Register, so a request for the calculation info already finds the new kind.
        _maskToProvide = kind;
        _masksRatioOnScreenCalculator->Register(this);
    } else {
        _masksRatioOnScreenCalculator->UnRegister(this);
    }
}

// Averages the share of each mask. With scaled set, a share is divided by _winRatio, so the player
// need not reach every last texel: at the default 0.9387849 a share of 0.9387849 counts as 1. Two
// masks with shares 0.9387849 and 0 give 0.5. The result is not capped here: a share of 1 counts
// as about 1.065.
float CarInteriorSeat::Mean(const MaskList& masks, bool scaled, float unreachable)
{
    if (masks.empty())
        return 0.0f;
    float sum = 0.0f;
    for (const auto& mask : masks) {
        // One unmeasured mask makes the whole answer -1, so callers must tell that apart from 0,
        // which also stands for an empty list.
        if (!mask->CalculationsActive)
            return -1.0f;
        const float share = InteriorMasks::Clamped(*mask, unreachable, _unreachableLogged, name());
        // A win ratio of 0 or less turns the scaling off, which also avoids a division by zero.
        sum += scaled && _winRatio > 0.0f ? share / _winRatio : share;
    }
    return sum / static_cast<float>(masks.size());
}

void CarInteriorSeat::SetInteriorElementDirtCalculations(bool active) { SetCalculations(Dirt, active); }
float CarInteriorSeat::GetInteriorElementDirtRatio() { return Mean(_dirtMasks, true, 0.0f); }
void CarInteriorSeat::RemoveInteriorElementDirt() { InteriorMasks::Clear(_dirtMasks, OpaqueBlack); }

void CarInteriorSeat::SetInteriorElementFoamCalculations(bool active) { SetCalculations(Foam, active); }
// The value passed for unreachable masks is 1 until CoverWithFoam has run and 0 afterwards.
// RemoveInteriorElementFoam does not reset that flag.
float CarInteriorSeat::GetInteriorElementFoamRatio() { return Mean(_foamMasks, true, _coveredWithFoam ? 0.0f : 1.0f); }
void CarInteriorSeat::RemoveInteriorElementFoam() { InteriorMasks::Clear(_foamMasks, OpaqueBlack); }

// Paints the foam paint group opaque white in one go. The flag is set even without a painter, so
// the foam ratio changes its unreachable value either way.
void CarInteriorSeat::CoverWithFoam()
{
    _coveredWithFoam = true;
    if (_paintSphere)
        Cars::Masks::MasksCreationUtils::PaintWhole(*_paintSphere, Engine::Color(1.0f, 1.0f, 1.0f, 1.0f),
                                                    AppConstants::PaintableGroupInteriorElementFoamMask, *transform());
}

void CarInteriorSeat::SetDamageMaskCalculations(bool active) { SetCalculations(DamageMask, active); }
float CarInteriorSeat::GetDamageMaskRatio() { return Mean(_damageMasks, false, 0.0f); }
void CarInteriorSeat::SetDamageTextureCalculations(bool active) { SetCalculations(DamageTexture, active); }
float CarInteriorSeat::GetDamageTextureRatio() { return Mean(_damageTextures, true, 0.0f); }

// Mask and texture are cleared together so that the visible damage and the areas to sand stay in
// agreement.
void CarInteriorSeat::RemoveDamage()
{
    InteriorMasks::Clear(_damageMasks, OpaqueBlack);
    InteriorMasks::Clear(_damageTextures, Transparent);
}

// Offers only the first material's mask, even when the seat has several. The texture list stays
// empty while that mask has no texture, and the pointer passed on is still owned by the mask.
ScreenMaskCalculationInfo CarInteriorSeat::ProvideCalculationInfo()
{
    ScreenMaskCalculationInfo info;
    info.MeshFilter = GetComponent<Engine::MeshFilter>();
    if (_maskToProvide >= 0 && _maskToProvide <= 3) {
        const MaskList& masks = Of(_maskToProvide);
        if (!masks.empty() && masks.front()->Texture)
            info.PaintableTextures.emplace_back(masks.front()->Texture.get());
    }
    info.InvertMask = false;
    // Selects the red channel; white foam and opaque black differ there.
    info.Channel = Engine::Vector4(1.0f, 0.0f, 0.0f, 0.0f);
    return info;
}

// The on-screen calculator was given a raw pointer to this seat, so it has to be unregistered
// before the seat goes away. If Initialize never ran, the lists are empty and there is no mask to
// shut down.
void CarInteriorSeat::OnDestroy()
{
    if (_masksRatioOnScreenCalculator != nullptr)
        _masksRatioOnScreenCalculator->UnRegister(this);
    if (_carPaintableMaskRatioCalculator == nullptr)
        return;
    for (int kind : {Dirt, Foam, DamageTexture, DamageMask})
        for (const auto& mask : Of(kind))
            Cars::Masks::MasksCreationUtils::ShutdownMask(*mask, *_carPaintableMaskRatioCalculator);
}

} // namespace Cars::CarElements
