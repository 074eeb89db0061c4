/*
 * Dresses a car body in its materials and paintable masks, then clears, repaints and measures
 * those masks. Initialize runs the set-up in a fixed order: materials, mask textures, filling
 * them, and last clearing the dirt masks to match the job's tasks. The dirt masks hold dirt in red
 * and water droplets in green, the paint textures hold the paint colour, and the scratch textures
 * are measured by alpha. Painting goes through one shared sphere painter, which the methods aim
 * before use. Ratios are summed from the values kept in each mask, while the on-screen calculator
 * gets the dirt masks through ProvideCalculationInfo.
 */
#include "car/elements/CarExteriorBody.h"

#include "car/Car.h"
#include "car/coverage/CarPaintableMaskRatioCalculator.h"
#include "car/coverage/IMasksRatioOnScreenCalculator.h"
#include "car/elements/ScreenMaskCalculationInfo.h"
#include "car/masks/MaskInfo.h"
#include "car/masks/MasksCreationUtils.h"
#include "career/jobs/GameJob.h"
#include "core/AppConstants.h"
#include "core/catalogues/MaterialSettings.h"
#include "core/facade/QZVEngine.h"
#include "core/save/SavedCarInfo.h"
#include "core/utils/SceneObjectUtils.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/di/DiContainer.h"
#include "engine/paint/PaintableMesh.h"
#include "engine/paint/SeamFixer.h"
#include "engine/paint/SpherePainter.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <cmath>

namespace Cars::CarElements {

namespace {

using Core::AppConstants;
using Masks::MaskInfo;
using Masks::MasksCreationUtils;

const Engine::Color OpaqueBlack(0.0f, 0.0f, 0.0f, 1.0f);
const Engine::Color White(1.0f, 1.0f, 1.0f, 1.0f);
// Full red and no green: dirt without droplets, the state a dirt mask is first filled with.
const Engine::Color Dirty(1.0f, 0.0f, 0.0f, 1.0f);
// Channel masks for the painter, so that dirt and droplets, which share a texture, can be changed
// one without the other.
const Engine::Vector4 RedOnly(1.0f, 0.0f, 0.0f, 0.0f);
const Engine::Vector4 GreenOnly(0.0f, 1.0f, 0.0f, 0.0f);
const Engine::Vector4 AllChannels(1.0f, 1.0f, 1.0f, 1.0f);

struct Ids {
    int DirtLevel = Engine::Shader::PropertyToID("DirtLevel");
    int WaterDropletsVisibility = Engine::Shader::PropertyToID("WaterDropletsVisibility");
    int ScratchesVisibility = Engine::Shader::PropertyToID("ScratchesVisibility");
    int ScratchesColor = Engine::Shader::PropertyToID("ScratchesColor");
    int ScratchesUVChannel = Engine::Shader::PropertyToID("ScratchesUVChannel");
    int DirtDistortionNoiseScale = Engine::Shader::PropertyToID("DirtDistortionNoiseScale");
    int BaseColor = Engine::Shader::PropertyToID("BaseColor");
    int BaseSmoothness = Engine::Shader::PropertyToID("BaseSmoothness");
    int BaseMetallic = Engine::Shader::PropertyToID("BaseMetallic");
    int WaterMaskT = Engine::Shader::PropertyToID("WaterMaskT");
};

const Ids& Id()
{
    // Built on the first call rather than during static initialisation, so the shader ids are
    // looked up only when a body needs them.
    static const Ids ids;
    return ids;
}

// A task that is not part of the job is not pending, the same as one already completed.
bool Pending(const Career::TaskState& state) { return state.Enable && !state.Completed; }

// Quality-dependent sizes; the middle quality's where the facade is missing.
struct MaskSizes {
    int Mask = 128;
    int Paint = 256;
    int Scratches = 512;
};

MaskSizes SizesFrom(const Core::QZVEngine* engine, const std::string& owner)
{
    if (engine == nullptr) {
        Engine::Log::Error("No game facade gives the mask sizes; the body uses the medium quality's", owner);
        return {};
    }
    return {engine->GetMediumMaskSize(), engine->GetPaintTextureSize(), engine->GetPaintScratchesMaskSize()};
}

} // namespace

void CarExteriorBody::SetMeshComponents(Engine::MeshFilter* meshFilter, Engine::MeshRenderer* meshRenderer)
{
    _meshFilter = meshFilter;
    _meshRenderer = meshRenderer;
}

void CarExteriorBody::SetPaintSphere(Engine::SpherePainter* painter) { _paintSphere = painter; }

void CarExteriorBody::SetPaintable(Engine::PaintableMesh* paintable) { _paintable = paintable; }

void CarExteriorBody::GetMeshComponents()
{
    _meshFilter = GetComponent<Engine::MeshFilter>();
    _meshRenderer = GetComponent<Engine::MeshRenderer>();
}

void CarExteriorBody::Inject(Engine::DiContainer& container)
{
    // These are optional: the code below checks each for null before using it.
    _carPaintableMaskRatioCalculator = container.TryResolve<Coverage::CarPaintableMaskRatioCalculator>();
    _masksRatioOnScreenCalculator = container.TryResolve<Coverage::IMasksRatioOnScreenCalculator>();
    _qzvEngine = container.TryResolve<Core::QZVEngine>();
}

Engine::Routine CarExteriorBody::Initialize(Car& owner)
{
    // The job is held by its own shared_ptr because it is read again after the waits below; the
    // record is read only before the first wait.
    const std::shared_ptr<Career::GameJob> job = owner.GameJob();
    const Persistent::SavedCarInfo& record = owner.GetSavedCarInfo();
    // Drawn once and given to each material, so all parts of one body are equally dirty.
    const float dirtLevel = Engine::Random::Range(MinDirtLevel, MaxDirtLevel);
    _paintColor = record.PaintColor;
    const bool dropletsShown = job->WipeWaterExterior.Enable;
    // Green weighs most and blue least: pure yellow gives 0.886 and pure blue 0.114. Scratches are
    // white on paint darker than the limit and black on lighter paint, so that they stand out.
    const float luminance = 0.299f * _paintColor.r + 0.587f * _paintColor.g + 0.114f * _paintColor.b;
    const Engine::Color scratchesColor = luminance < LightPaintLuminance ? White : OpaqueBlack;

    if (_autoFixSeamsOnStart && _meshFilter && _meshFilter->sharedMesh()) {
        // The repaired copy goes to this filter alone; the source mesh may be shared and is left
        // as it was.
        const std::shared_ptr<Engine::Mesh> source = _meshFilter->sharedMesh();
        _fixedMesh = std::make_shared<Engine::Mesh>(source->name() + " (Fixed Seams)");
        Engine::SeamFixer::Generate(*source, *_fixedMesh, 0, 0.000001f, 0.005f);
        _meshFilter->SetSharedMesh(_fixedMesh);
    }
    Engine::Log::Info("Initializing: " + name());

    ApplyMaterials(dirtLevel, dropletsShown, scratchesColor);
    co_await Engine::NextFrame();

    // Made before Co_CreateMasks, which dereferences it for each mask.
    _paintable = ::Utils::SceneObjectUtils::GetOrCreateComponent<Engine::PaintableMesh>(*gameObject());
    co_await Co_CreateMasks();
    // Creating the masks involves waits, so the component is checked again before use.
    if (!_paintable)
        co_return;
    _paintable->Activate();
    co_await Co_InitializeMasks();

    if (Pending(job->PressureWasher))
        co_return; // dirty all over and dry
    // Washing is done or not asked for, so red goes. Green then follows the wiping task: if
    // completed, it stays at the 0 of the first fill; if pending, it is raised to full; if not
    // part of the job, it is cleared.
    ClearDirtMasks(OpaqueBlack, RedOnly);
    if (job->WipeWaterExterior.Enable && job->WipeWaterExterior.Completed)
        co_return;
    if (job->WipeWaterExterior.Enable)
        ClearDirtMasks(White, GreenOnly);
    else
        ClearDirtMasks(OpaqueBlack, GreenOnly);
}

void CarExteriorBody::ApplyMaterials(float dirtLevel, bool dropletsShown, const Engine::Color& scratchesColor)
{
    if (!_meshRenderer || !_carBody) {
        Engine::Log::Error("The body has no renderer or body material to dress", name());
        return;
    }
    const Ids& id = Id();
    for (MeshElementInfo& entry : _elements) {
        // A copy for each element, so its settings do not reach other users of the shared body
        // material.
        auto material = std::make_shared<Engine::Material>(*_carBody);
        material->SetFloat(id.DirtLevel, dirtLevel);
        material->SetFloat(id.WaterDropletsVisibility, dropletsShown ? 1.0f : 0.0f);
        material->SetColor(id.ScratchesColor, scratchesColor);
        material->SetFloat(id.ScratchesUVChannel, static_cast<float>(entry.ScratchesUVChannel));
        material->SetFloat(id.DirtDistortionNoiseScale, entry.DirtNoiseScale);
        // White, because the paint colour itself is kept in the paint textures. An element that is
        // neither car paint nor has settings keeps the body material's own values.
        if (entry.IsCarPaint) {
            material->SetColor(id.BaseColor, White);
        } else if (entry.MaterialSettings) {
            material->SetColor(id.BaseColor, entry.MaterialSettings->BaseColor);
            material->SetFloat(id.BaseSmoothness, entry.MaterialSettings->Smoothness);
            material->SetFloat(id.BaseMetallic, entry.MaterialSettings->Metallic);
        }
        // Kept so the later setters can reach this copy.
        entry.Material = material;
        _meshRenderer->SetMaterialAt(entry.MaterialIndex, material);
    }
}

Engine::Routine CarExteriorBody::Co_CreateMasks()
{
    const MaskSizes sizes = SizesFrom(_qzvEngine, name());
    // Emptied first, so running this again does not pile up masks.
    _dirtMasks.clear();
    _paintTextures.clear();
    _scratchesTextures.clear();
    for (const MeshElementInfo& entry : _elements) {
        auto dirt = std::make_shared<MaskInfo>();
        dirt->Target = transform();
        dirt->PaintGroup = AppConstants::PaintableGroupCarBodyMask;
        co_await MasksCreationUtils::Co_CreateMask(dirt, *_paintable, sizes.Mask, sizes.Mask, "Mask", entry.MaterialIndex);
        // The element still gets a mask in its material slot, cleared to black, but stays out of
        // _dirtMasks and so out of the dirt and droplet ratios.
        if (entry.DisableDirt) {
            if (dirt->Texture) {
                dirt->Texture->ClearColor = OpaqueBlack;
                dirt->Texture->Clear();
            }
        } else {
            _dirtMasks.push_back(dirt);
        }
        // Only car paint gets paint and scratch textures, so those two lists match each other in
        // length and order but may be shorter than _dirtMasks.
        if (!entry.IsCarPaint)
            continue;
        auto paint = std::make_shared<MaskInfo>();
        paint->Target = transform();
        paint->PaintGroup = AppConstants::PaintableGroupCarBodyPaint;
        co_await MasksCreationUtils::Co_CreateMask(paint, *_paintable, sizes.Paint, sizes.Paint, "PaintTexture",
                                                   entry.MaterialIndex,
                                                   Engine::Color(_paintColor.r, _paintColor.g, _paintColor.b, 0.0f),
                                                   entry.ScratchesUVChannel);
        // Paint and scratches both use the element's scratch UV set, while the dirt mask is
        // created without naming one.
        if (paint->Texture)
            paint->Texture->Coord = entry.ScratchesUVChannel;
        _paintTextures.push_back(paint);
        auto scratches = std::make_shared<MaskInfo>();
        scratches->Target = transform();
        scratches->PaintGroup = AppConstants::PaintableGroupCarBodyScratches;
        co_await MasksCreationUtils::Co_CreateMask(scratches, *_paintable, sizes.Scratches, sizes.Scratches, "ScratchesTexture",
                                                   entry.MaterialIndex, Engine::Color(0.0f, 0.0f, 0.0f, 0.0f),
                                                   entry.ScratchesUVChannel);
        _scratchesTextures.push_back(scratches);
    }
}

Engine::Routine CarExteriorBody::Co_InitializeMasks()
{
    // Without either of them the masks exist but stay unfilled, and Initialize carries on after
    // the log line.
    if (!_paintSphere || _carPaintableMaskRatioCalculator == nullptr) {
        Engine::Log::Error("The body's masks cannot be filled or measured without its painter and the calculator", name());
        co_return;
    }
    // A local Ref keeps to one painter even if _paintSphere is replaced during the waits, and
    // turns empty if that painter is destroyed, hence the checks after each wait.
    const Engine::Ref<Engine::SpherePainter> painter = _paintSphere;
    for (const auto& mask : _dirtMasks) {
        co_await MasksCreationUtils::Co_InitializeMask(mask, *_carPaintableMaskRatioCalculator, *painter, false);
        if (!painter || !mask->Texture)
            co_return;
        // Limits the painter to this one texture while the whole mask is painted dirty.
        painter->SetTargetTexture(mask->Texture.get());
        MasksCreationUtils::PaintWhole(*painter, Dirty, AppConstants::PaintableGroupCarBodyMask, *transform());
        co_await Engine::NextFrame();
        if (!painter)
            co_return;
    }
    for (const auto& mask : _paintTextures) {
        co_await MasksCreationUtils::Co_InitializeMask(mask, *_carPaintableMaskRatioCalculator, *painter, false);
        if (!mask->Texture)
            co_return;
        // One flat colour needs no painter. Setting ClearColor also makes any later plain Clear
        // return to the paint colour.
        mask->Texture->ClearColor = _paintColor;
        mask->Texture->Clear();
        co_await Engine::NextFrame();
    }
    // These are not filled: they keep the transparent colour they were created with, which means
    // no scratches.
    for (const auto& mask : _scratchesTextures)
        co_await MasksCreationUtils::Co_InitializeMask(mask, *_carPaintableMaskRatioCalculator);
    // Releases the last texture, or later strokes would still be limited to it.
    if (painter)
        painter->SetTargetTexture(nullptr);
}

// Paints a colour over whole dirt masks, but only in the given channels: black with RedOnly
// removes dirt and leaves droplets, white with GreenOnly adds droplets and leaves dirt.
void CarExteriorBody::ClearDirtMasks(const Engine::Color& color, const Engine::Vector4& channels)
{
    if (!_paintSphere)
        return;
    // The blend mode is kept and only the channels change. Afterwards the painter is set to write
    // all four, whatever its channels were before.
    const Engine::BlendMode mode = _paintSphere->blendMode();
    _paintSphere->SetBlendMode(mode, channels);
    // Aimed at this body's paintable: a whole-mesh sphere would reach every car in the scene.
    const Engine::Ref<Engine::PaintableMesh> previousModel = _paintSphere->targetModel();
    _paintSphere->SetTargetModel(_paintable.get());
    for (const auto& mask : _dirtMasks)
        if (mask->Target)
            MasksCreationUtils::PaintWhole(*_paintSphere, color, mask->PaintGroup, *mask->Target);
    _paintSphere->SetTargetModel(previousModel.get());
    _paintSphere->SetBlendMode(mode, AllChannels);
}

void CarExteriorBody::RemoveDirtExterior() { ClearDirtMasks(OpaqueBlack, RedOnly); }

void CarExteriorBody::RemoveWaterDroplets() { ClearDirtMasks(OpaqueBlack, GreenOnly); }

void CarExteriorBody::AddWaterDroplets() { ClearDirtMasks(White, GreenOnly); }

// Dirt and droplets share these masks, so switching either calculation switches the counting for
// both.
void CarExteriorBody::SetMasksActive(bool active)
{
    for (const auto& mask : _dirtMasks) {
        if (_carPaintableMaskRatioCalculator != nullptr)
            _carPaintableMaskRatioCalculator->SetTextureActive(mask->Texture.get(), active);
        // Cleared even when switching on: until a mask is marked active again, SumRatios reports
        // -1 instead of a ratio from earlier values.
        mask->CalculationsActive = false;
    }
}

void CarExteriorBody::SetExteriorDirtCalculations(bool active)
{
    SetMasksActive(active);
    // Set before registering, because Register calls ProvideCalculationInfo at once and that
    // builds its channels from these flags.
    _dirtCalculationsEnabled = active;
    SetOnScreenRegistration(active);
}

void CarExteriorBody::SetOnScreenRegistration(bool active)
{
    if (_masksRatioOnScreenCalculator == nullptr)
        return;
    if (active)
        _masksRatioOnScreenCalculator->Register(this);
    else
        _masksRatioOnScreenCalculator->UnRegister(this);
}

void CarExteriorBody::SetWaterDropletsCalculations(bool active)
{
    SetMasksActive(active);
    _dropletsCalculationsEnabled = active;
    // Update stops driving the pulse once the flag is off, so the value is put back to 0 here
    // instead of freezing midway.
    if (!active)
        SetMaterialsFloat(Id().WaterMaskT, 0.0f);
    SetOnScreenRegistration(active);
}

void CarExteriorBody::SetScratchesTexturesCalculations(bool active)
{
    for (const auto& mask : _scratchesTextures) {
        if (_carPaintableMaskRatioCalculator != nullptr)
            _carPaintableMaskRatioCalculator->SetTextureActive(mask->Texture.get(), active);
        mask->CalculationsActive = false;
    }
}

CarExteriorRatioInfo CarExteriorBody::SumRatios(const MaskList& masks, float MaskInfo::*channel, bool cleanedShare,
                                                bool scratchLayers)
{
    if (masks.empty())
        return {0.0f, 0, 0};
    float sum = 0.0f;
    int active = 0;
    for (const auto& mask : masks) {
        // Dividing by a zero maximum is avoided. The skipped mask still counts in
        // TotalContributors, so it adds nothing to the sum and reads as fully clean in a cleaned
        // share.
        if (mask->MaxRatio == 0.0f) {
            // insert reports true only the first time, so each mask is logged once however often
            // the ratio is asked for.
            if (_skippedLogged.insert(mask.get()).second) {
                if (scratchLayers)
                    Engine::Log::Info(Engine::Format("[{0}] Skipping mask: {1}", name(), mask->ToString()));
                else
                    Engine::Log::Info(Engine::Format("[{0}:{1}] Skipping mask: {2}", name(),
                                                     mask->Texture ? mask->Texture->Slot.Index : -1, mask->ToString()));
            }
            continue;
        }
        sum += (*mask).*channel / mask->MaxRatio;
        if (mask->CalculationsActive)
            ++active;
    }
    CarExteriorRatioInfo info;
    info.TotalContributors = static_cast<int>(masks.size());
    info.ActiveContributors = active;
    // -1 means that no mask has a current measurement; callers must tell it apart from a real 0.
    if (active == 0) {
        info.Ratio = -1.0f;
        return info;
    }
    const float share = sum / static_cast<float>(info.TotalContributors);
    // The clamp covers a channel measured above its MaxRatio, which would push the share past 1.
    info.Ratio = std::clamp(cleanedShare ? 1.0f - share : share, 0.0f, 1.0f);
    return info;
}

// Rises from 0 to 1 as the red goes, whereas the droplets' ratio below is the share of green
// present and falls as they are wiped off.
CarExteriorRatioInfo CarExteriorBody::GetDirtRatio() { return SumRatios(_dirtMasks, &MaskInfo::RatioR, true, false); }

CarExteriorRatioInfo CarExteriorBody::GetWaterDropletsRatio() { return SumRatios(_dirtMasks, &MaskInfo::RatioG, false, false); }

CarExteriorRatioInfo CarExteriorBody::GetScratchesCoverageRatio()
{
    return SumRatios(_scratchesTextures, &MaskInfo::RatioA, false, true);
}

// Counts the textures on the spot, so it does not depend on CalculationsActive and never returns
// -1. It averages the raw alpha shares without SumRatios' division by MaxRatio; a mask without a
// texture adds 0 but still counts.
CarExteriorRatioInfo CarExteriorBody::GetScratchesCoverageRatioNow()
{
    if (_scratchesTextures.empty())
        return {0.0f, 0, 0};
    // Every texel, as the running measurement it is compared with counts them: scratch marks are
    // lines a texel wide, and every second texel can see a fifth of them or twice as many.
    float sum = 0.0f;
    for (const auto& mask : _scratchesTextures)
        if (mask->Texture)
            sum += Coverage::CarPaintableMaskRatioCalculator::CalculateNow(*mask->Texture, 1).RatioA;
    const int count = static_cast<int>(_scratchesTextures.size());
    return {sum / static_cast<float>(count), count, count};
}

void CarExteriorBody::SetCarPaintColor(const Engine::Color& color)
{
    // Stored first, so a later RestartPaintTextures paints with the new colour. Clearing the
    // textures also removes whatever was painted on them.
    _paintColor = color;
    for (const auto& mask : _paintTextures) {
        if (!mask->Texture)
            continue;
        mask->Texture->ClearColor = color;
        mask->Texture->Clear();
    }
}

void CarExteriorBody::RestartScratchesMask()
{
    for (const auto& mask : _scratchesTextures) {
        if (!mask->Texture)
            continue;
        // Zero alpha is what the coverage ratios read as unscratched.
        mask->Texture->ClearColor = Engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
        mask->Texture->Clear();
    }
}

void CarExteriorBody::RestartPaintTextures() { StartRoutine(Co_RestartPaintTextures()); }

Engine::Routine CarExteriorBody::Co_RestartPaintTextures()
{
    for (const auto& mask : _paintTextures) {
        // Checked in each round, as the painter can be destroyed during the frame waited for
        // below.
        if (!_paintSphere)
            co_return;
        if (!mask->Texture || !mask->Target)
            continue;
        _paintSphere->SetTargetTexture(mask->Texture.get());
        MasksCreationUtils::PaintWhole(*_paintSphere, _paintColor, AppConstants::PaintableGroupCarBodyPaint, *mask->Target);
        // The texture stays the painter's target for this frame and is released after it, before
        // the next one is taken.
        co_await Engine::NextFrame();
        if (_paintSphere)
            _paintSphere->SetTargetTexture(nullptr);
    }
}

void CarExteriorBody::SetDropletsVisibility(bool visible)
{
    for (const MeshElementInfo& entry : _elements) {
        if (!entry.IsCarPaint)
            break;
        if (entry.Material)
            entry.Material->SetFloat(Id().WaterDropletsVisibility, visible ? 1.0f : 0.0f);
    }
}

void CarExteriorBody::AddScratchesVisibility(float amount)
{
    // The amount may be negative. From 0.9, adding 0.3 stops at 1; SetScratchesVisibility itself
    // does not clamp.
    SetScratchesVisibility(std::clamp(ScratchesVisibility + amount, 0.0f, 1.0f));
}

void CarExteriorBody::SetScratchesVisibility(float visibility)
{
    ScratchesVisibility = visibility;
    for (const MeshElementInfo& entry : _elements)
        if (entry.IsCarPaint && entry.Material)
            entry.Material->SetFloat(Id().ScratchesVisibility, visibility);
}

void CarExteriorBody::SetMaterialsFloat(int id, float value)
{
    // Elements have no material until ApplyMaterials has run, and are passed over until then.
    for (const MeshElementInfo& entry : _elements)
        if (entry.Material)
            entry.Material->SetFloat(id, value);
}

ScreenMaskCalculationInfo CarExteriorBody::ProvideCalculationInfo()
{
    ScreenMaskCalculationInfo info;
    info.MeshFilter = _meshFilter;
    for (const auto& mask : _dirtMasks)
        info.PaintableTextures.emplace_back(mask->Texture);
    // Inverted, since these masks mark what is still to be removed: a pixel is done when no
    // selected channel is set there.
    info.InvertMask = true;
    // With only dirt being measured this is (1, 0, 0, 0), so remaining droplets do not keep a
    // pixel from counting as done.
    info.Channel = Engine::Vector4(_dirtCalculationsEnabled ? 1.0f : 0.0f, _dropletsCalculationsEnabled ? 1.0f : 0.0f, 0.0f, 0.0f);
    return info;
}

void CarExteriorBody::Update()
{
    if (!_dropletsCalculationsEnabled)
        return;
    const float t = static_cast<float>(world()->time().time);
    // Swings between 0 and 1 about every 1.57 seconds, starting from 0.5 at time 0.
    SetMaterialsFloat(Id().WaterMaskT, (std::sin(4.0f * t) + 1.0f) / 2.0f);
}

void CarExteriorBody::OnDestroy()
{
    if (_carPaintableMaskRatioCalculator != nullptr) {
        // All three lists are shut down with the calculator before the paintable is deactivated.
        // The on-screen calculator needs no call here, as it drops an entry whose provider
        // component is gone.
        for (const MaskList* list : {&_dirtMasks, &_paintTextures, &_scratchesTextures})
            for (const auto& mask : *list)
                MasksCreationUtils::ShutdownMask(*mask, *_carPaintableMaskRatioCalculator);
    }
    _fixedMesh.reset();
    if (_paintable)
        _paintable->Deactivate();
}

} // namespace Cars::CarElements
