/*
 * Runs a pane through cleaning and replacement, together with the panes linked to it. Initialize
 * copies the glass material, builds a dirt and a wet mask and, for a pending cleaning job, fills
 * and measures both. Progress calls walk the linked panes recursively and average their results,
 * so the links must not form a loop. Both masks count down: a full one means dirty or dry, an
 * empty one cleaned or wet. Replacement is a separate path: ShatterWindow breaks the pane into
 * flying pieces and InsertNewWindow drops the same pane back in.
 */
#include "car/elements/CarWindow.h"

#include "car/Car.h"
#include "car/coverage/CarPaintableMaskRatioCalculator.h"
#include "car/elements/GlassMaterialCopy.h"
#include "car/elements/InteriorMasks.h"
#include "car/masks/MaskInfo.h"
#include "car/masks/MasksCreationUtils.h"
#include "career/jobs/GameJob.h"
#include "core/AppConstants.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/paint/PaintableMesh.h"
#include "engine/paint/SpherePainter.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/slicing/MeshSlicer.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace Cars::CarElements {

using Core::AppConstants;
using Masks::MaskInfo;
using Masks::MasksCreationUtils;

namespace {

const Engine::Color Clean(0.0f, 0.0f, 0.0f, 1.0f);

} // namespace

int CarWindow::HighlightVisibilityId()
{
    static const int id = Engine::Shader::PropertyToID("_HighlightVisibility");
    return id;
}

void CarWindow::SetMeshRenderer(Engine::MeshRenderer* renderer, int materialIndex)
{
    _meshRenderer = renderer;
    _materialIndex = materialIndex;
}

void CarWindow::SetConnectedWindows(const std::vector<CarWindow*>& windows)
{
    // Both lists hold the same panes and must change together. The walks below use
    // _connectedWindows and test each Ref, as a linked pane may have been destroyed.
    _connectedWindows.assign(windows.begin(), windows.end());
    _connected.assign(windows.begin(), windows.end());
}

void CarWindow::SetCrackDecals(std::vector<Engine::GameObject*> decals)
{
    _crackDecals.assign(decals.begin(), decals.end());
}

void CarWindow::Inject(Engine::DiContainer& container)
{
    _carWindowMaterial = container.TryResolve<Engine::Material>(Core::EInjectedAssetId::CarWindowMaterial);
    _paintSphere = container.TryResolve<Engine::SpherePainter>();
    _carPaintableMaskRatioCalculator = container.TryResolve<Coverage::CarPaintableMaskRatioCalculator>();
}

Engine::Routine CarWindow::Initialize(Car& owner)
{
    const std::shared_ptr<Career::GameJob> job = owner.GameJob();
    // Only Enable is read: a pane replaced in an earlier session is cracked again when loaded.
    const bool replacing = job && job->ReplaceWindow.Enable;
    // A pane is marked for replacement if it has crack decals as well as an enabled job; without
    // decals the job alone does not mark it.
    _needReplacement = replacing && !_crackDecals.empty();
    for (const Engine::Ref<Engine::GameObject>& decal : _crackDecals)
        if (decal)
            decal->SetActive(replacing);

    _material = GlassMaterialCopy::Install(_carWindowMaterial, _meshRenderer.get(), _materialIndex, name());
    if (_material)
        _material->SetFloat(HighlightVisibilityId(), 0.0f);
    // Faces opened by cutting get a material copy apart from the pane's own, whose highlight
    // changes. With no template, the pane's material serves for both.
    _capMaterial = _carWindowMaterial ? std::make_shared<Engine::Material>(*_carWindowMaterial) : _material;

    _paintable = gameObject()->AddComponent<Engine::PaintableMesh>();
    _dirtMask = std::make_shared<MaskInfo>();
    _dirtMask->Target = transform();
    _dirtMask->PaintGroup = AppConstants::PaintableGroupCarWindowDirtMask;
    _wetMask = std::make_shared<MaskInfo>();
    _wetMask->Target = transform();
    _wetMask->PaintGroup = AppConstants::PaintableGroupCarWindowWetMask;
    co_await MasksCreationUtils::Co_CreateMask(_dirtMask, *_paintable, MaskSize, MaskSize, "DirtMask", _materialIndex);
    co_await MasksCreationUtils::Co_CreateMask(_wetMask, *_paintable, MaskSize, MaskSize, "WetMask", _materialIndex);
    if (!_paintable)
        co_return;
    _paintable->Activate();

    // With no cleaning due the dirt mask is cleared and _masksFilled stays false, so the ratio
    // methods return 0 for this pane, not 1.
    if (!job || !job->CleanWindows.IsPending()) {
        InteriorMasks::Clear({_dirtMask}, Clean);
        co_return;
    }
    if (!_paintSphere || _carPaintableMaskRatioCalculator == nullptr) {
        Engine::Log::Error("The window's masks cannot be filled or measured without the painter and the calculator", name());
        co_return;
    }
    co_await MasksCreationUtils::Co_InitializeMask(_dirtMask, *_carPaintableMaskRatioCalculator, *_paintSphere, false);
    co_await MasksCreationUtils::Co_InitializeMask(_wetMask, *_carPaintableMaskRatioCalculator, *_paintSphere, false);
    // Set after both masks are finished. Any earlier, a MaxRatio still at zero would make Answers
    // take the mask for an unreachable one, and OwnShare would report it as done.
    _masksFilled = true;
}

void CarWindow::Update()
{
    if (_enableWetHighlight && _material)
        _material->SetFloat(HighlightVisibilityId(), 1.0f);
}

bool CarWindow::Answers(const MaskInfo* mask) const
{
    if (!mask || !_masksFilled)
        return false;
    // An unreachable mask never gets a stroke, so never a measurement: it answers without one.
    return mask->CalculationsActive || mask->MaxRatio <= 0.0f;
}

float CarWindow::OwnShare(const MaskInfo& mask)
{
    if (mask.MaxRatio <= 0.0f) {
        // A pane its mask cannot reach holds nothing to clean or wet.
        if (!_unreachableLogged)
            Engine::Log::Warning("The window's mask reaches no texel; it counts as done", name());
        _unreachableLogged = true;
        return 1.0f;
    }
    // With MaxRatio 0.8 and 0.2 still covered, 1 - 0.25 gives 0.75 done.
    return std::clamp(1.0f - mask.RatioR / mask.MaxRatio, 0.0f, 1.0f);
}

float CarWindow::GetWindowDirtRatio()
{
    // A pane that cannot answer returns 0 without asking its linked panes.
    if (!Answers(_dirtMask.get()))
        return 0.0f;
    float sum = OwnShare(*_dirtMask);
    for (const Engine::Ref<CarWindow>& window : _connectedWindows)
        if (window)
            sum += window->GetWindowDirtRatio();
    // An own share of 0.5 and one linked pane at 1.0 average to 0.75. A linked pane with links of
    // its own contributes its average as a single value.
    return sum / static_cast<float>(_connectedWindows.size() + 1);
}

float CarWindow::GetWetnessRatio()
{
    if (!Answers(_wetMask.get()))
        return 0.0f;
    float sum = OwnShare(*_wetMask);
    for (const Engine::Ref<CarWindow>& window : _connectedWindows)
        if (window)
            sum += window->GetWetnessRatio();
    return sum / static_cast<float>(_connectedWindows.size() + 1);
}

void CarWindow::SwitchMeasurement(Coverage::CarPaintableMaskRatioCalculator* calculator, MaskInfo* mask, bool active)
{
    if (!mask)
        return;
    if (calculator != nullptr && mask->Texture)
        calculator->SetTextureActive(mask->Texture.get(), active);
    // Dropped whether measuring is switched on or off, so Answers refuses a reachable mask until
    // the flag is set again and an old ratio is not reported as current.
    mask->CalculationsActive = false;
}

void CarWindow::SetWindowDirtCalculations(bool active)
{
    for (const Engine::Ref<CarWindow>& window : _connectedWindows)
        if (window)
            window->SetWindowDirtCalculations(active);
    SwitchMeasurement(_carPaintableMaskRatioCalculator, _dirtMask.get(), active);
}

void CarWindow::SetWindowWetnessCalculations(bool active)
{
    for (const Engine::Ref<CarWindow>& window : _connectedWindows)
        if (window)
            window->SetWindowWetnessCalculations(active);
    SwitchMeasurement(_carPaintableMaskRatioCalculator, _wetMask.get(), active);
    // Update reads this flag and raises the highlight on the pane's material while it is set.
    _enableWetHighlight = active;
}

void CarWindow::RemoveWindowDirt()
{
    for (const Engine::Ref<CarWindow>& window : _connectedWindows)
        if (window)
            window->RemoveWindowDirt();
    InteriorMasks::Clear({_dirtMask}, Clean);
}

void CarWindow::SetFullWet()
{
    for (const Engine::Ref<CarWindow>& window : _connectedWindows)
        if (window)
            window->SetFullWet();
    // Clearing makes the pane fully wet, because GetWetnessRatio counts the share that has been
    // removed from this mask.
    InteriorMasks::Clear({_wetMask}, Clean);
}

void CarWindow::SetWindowPaintable(bool paintable)
{
    for (const Engine::Ref<CarWindow>& window : _connectedWindows)
        if (window)
            window->SetWindowPaintable(paintable);
    if (_paintable)
        _paintable->SetEnabled(paintable);
}

Engine::Vector3 CarWindow::GetWorldCenter() const
{
    // This pane counts even without a renderer, through its position, so the divisor starts at 1
    // and cannot be zero. Centres at x 0 and x 2 give x 1.
    Engine::Vector3 sum = _meshRenderer ? _meshRenderer->bounds().center : transform()->position();
    int count = 1;
    for (const Engine::Ref<CarWindow>& window : _connectedWindows) {
        if (!window || !window->MeshRenderer())
            continue;
        sum += window->MeshRenderer()->bounds().center;
        ++count;
    }
    return sum / static_cast<float>(count);
}

void CarWindow::ShatterWindow(std::function<void()> onFinished) { StartRoutine(Co_Shatter(std::move(onFinished))); }

Engine::Routine CarWindow::Co_Shatter(std::function<void()> onFinished)
{
    for (const Engine::Ref<Engine::GameObject>& decal : _crackDecals)
        if (decal)
            decal->SetActive(false);
    // The pane is cut while its renderer has not yet been switched off here. Afterwards the
    // renderer alone is disabled and the object kept active, so Co_Insert can show the same pane
    // again by enabling the renderer.
    BreakPane();
    gameObject()->SetActive(true);
    if (_meshRenderer)
        _meshRenderer->SetEnabled(false);
    co_await Engine::WaitForSeconds(ActionSeconds);
    if (onFinished)
        onFinished();
}

void CarWindow::BreakPane()
{
    std::vector<Engine::GameObject*> pieces{gameObject()};
    for (int pass = 0; pass < BreakPasses; ++pass) {
        // The count is fixed before the pass, so parts added during it wait for the next pass. The
        // loop uses indexes because push_back can move the vector's storage.
        const std::size_t count = pieces.size();
        for (std::size_t i = 0; i < count; ++i) {
            // A cut that misses leaves that piece whole; the others still break.
            for (Engine::GameObject* piece : Cut(*pieces[i]))
                pieces.push_back(piece);
        }
        // The first entry is the pane itself, which must not be scaled, thrown or destroyed with
        // the pieces. If the first cut misses, the list is now empty and nothing flies.
        if (pass == 0)
            pieces.erase(pieces.begin());
    }
    _shards.clear();
    for (Engine::GameObject* piece : pieces) {
        const Engine::Vector3 direction = Engine::Random::onUnitSphere();
        piece->SetLayer(AppConstants::CollideWithDefaultOnlyLayerIndex);
        Engine::Transform* t = piece->transform();
        Engine::Tweens::Scale(t, Engine::Vector3(0.1f, 0.1f, 0.1f), ShardScaleSeconds);
        const float distance = Engine::Random::Range(4.0f, 8.0f);
        // Height is held between 0.2 and 1 so that pieces rise: direction (0.6, -0.8, 0) at
        // distance 5 gives a flight of (3, 1, 0).
        const Engine::Vector3 flight(direction.x * distance, std::clamp(direction.y, 0.2f, 1.0f) * distance, direction.z * distance);
        Engine::Tweens::Move(t, t->position() + flight, ShardMoveSeconds);
        Engine::Destroy(piece, ShardLifeSeconds);
        _shards.emplace_back(piece);
    }
}

std::vector<Engine::GameObject*> CarWindow::Cut(Engine::GameObject& piece) const
{
    const auto* renderer = piece.GetComponent<Engine::MeshRenderer>();
    if (!renderer)
        return {};
    const Engine::Vector3 centre = renderer->bounds().center;
    const float t = Engine::Random::value();
    // Between world forward and world right, left unnormalised: every cut is vertical.
    const Engine::Vector3 normal = Engine::Vector3::Lerp(Engine::Vector3(0, 0, 1), Engine::Vector3(1, 0, 0), t);
    std::vector<Engine::GameObject*> cut = Engine::MeshSlicer::Slice(piece, Engine::Plane(normal, centre), _capMaterial);
    // Parts take over the source piece's pose so that they appear where it stands.
    for (Engine::GameObject* part : cut)
        part->transform()->SetPositionAndRotation(piece.transform()->position(), piece.transform()->rotation());
    return cut;
}

std::vector<Engine::GameObject*> CarWindow::Shards() const
{
    std::vector<Engine::GameObject*> alive;
    // Pieces are due for destruction ShardLifeSeconds after the break, so those already gone are
    // left out.
    for (const Engine::Ref<Engine::GameObject>& shard : _shards)
        if (shard)
            alive.push_back(shard.get());
    return alive;
}

void CarWindow::InsertNewWindow(std::function<void()> onFinished) { StartRoutine(Co_Insert(std::move(onFinished))); }

Engine::Routine CarWindow::Co_Insert(std::function<void()> onFinished)
{
    if (_meshRenderer)
        _meshRenderer->SetEnabled(true);
    Engine::Transform* t = transform();
    // The resting place is read before the pane is lifted, so the tween can bring it back there.
    // Kill ends an earlier tween on this transform that would otherwise pull against the new one.
    const Engine::Vector3 place = t->position();
    Engine::Tweens::Kill(t);
    t->SetPosition(place + Engine::Vector3::up() * InsertDropHeight);
    Engine::Tweens::Move(t, place, InsertSeconds).SetEase(Engine::Ease::OutQuad);
    // The callback follows ActionSeconds, not the end of the tween, so InsertSeconds has to fit
    // within it if the pane should be in place by then.
    co_await Engine::WaitForSeconds(ActionSeconds);
    if (onFinished)
        onFinished();
}

void CarWindow::OnDestroy()
{
    // Without a calculator, Initialize does not get as far as Co_InitializeMask, so there is
    // nothing to undo with it. The masks are null if Initialize has not run.
    if (_carPaintableMaskRatioCalculator == nullptr)
        return;
    for (const auto& mask : {_dirtMask, _wetMask})
        if (mask)
            MasksCreationUtils::ShutdownMask(*mask, *_carPaintableMaskRatioCalculator);
}

} // namespace Cars::CarElements
