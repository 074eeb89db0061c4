/*
 * Wets glass by touch. On a touch down OnUpdate looks for a hit: with one it paints at once and
 * sends the model there to shoot, without one PlaceOnWindowPlane only moves the model. Both ways
 * end in TweenTo, which leaves the motion to GlassToolAim and passes it the callbacks. The brush
 * size is kept in the sphere painter itself, and UpdateRange refreshes it when the tool
 * initializes or the target window changes.
 */
#include "detailing/tools/WindowSpray.h"

#include "car/elements/CarWindow.h"
#include "core/AppConstants.h"
#include "core/haptics/VibrationsManager.h"
#include "core/input/InputManager.h"
#include "detailing/tools/GlassToolAim.h"
#include "detailing/tools/ToolVisualsInterfaces.h"
#include "detailing/tools/ToolsSystem.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/paint/SpherePainter.h"
#include "engine/render/Camera.h"
#include "tutorial/TutorialController.h"

namespace Detailing::Tools {

using Core::AppConstants;

void WindowSpray::Inject(Engine::DiContainer& container)
{
    ADetailingTool::Inject(container);
    _vibrationsManager = container.TryResolve<Core::VibrationsManager>();
    _tutorialController = container.TryResolve<Tutorial::TutorialController>();
}

void WindowSpray::Awake()
{
    if (_paintSphere) {
        _paintSphere->SetGroup(AppConstants::PaintableGroupCarWindowWetMask);
        _paintSphere->SetOpacity(1.0f);
    }
    ADetailingTool::Awake();
}

void WindowSpray::SetCurrentWindow(Cars::CarElements::ICarWindow* window)
{
    _targetWindow = window;
    // The tutorial radius belongs to the window, so a new target can mean a new radius.
    UpdateRange();
}

float WindowSpray::PaintRadius() const { return _paintSphere ? _paintSphere->radius() : 0.0f; }

void WindowSpray::InitilizeTool()
{
    ADetailingTool::InitilizeTool();
    _toolVisualsCanShoot = dynamic_cast<IToolVisualsCanShoot*>(ToolVisuals());
    UpdateRange();
}

// Picks the painter's radius: the target window's tutorial options come first while the tutorial
// is unfinished, otherwise the tool's Range stat applies. Without a tutorial controller the
// tutorial counts as not running.
void WindowSpray::UpdateRange()
{
    if (!_paintSphere)
        return;
    const bool tutorialRuns = _tutorialController && !_tutorialController->IsTutorialCompleted();
    if (tutorialRuns) {
        if (const auto* window = dynamic_cast<const Cars::CarElements::CarWindow*>(_targetWindow)) {
            const auto& options = window->TutorialToolsOptions();
            if (options.Use)
                if (const ToolStat* range = options.TryGetStat(EToolStatType::Range))
                    _paintSphere->SetRadius(range->Value);
            // A CarWindow target ends the choice here during the tutorial, even if its options are
            // off or hold no Range; the painter then keeps the radius it had.
            return;
        }
    }
    if (Tools())
        _paintSphere->SetRadius(Tools()->GetStat(EToolsSet::GlassCleaningSet, EToolStatType::Range));
}

void WindowSpray::OnUpdate()
{
    if (!Input() || !Input()->IsTouchDown())
        return;
    Engine::Ray ray;
    Engine::RaycastHit hit;
    // Glass is tried first and on its own, so a body collider in front of a window does not take
    // the touch. The body is cast against only when no window was hit.
    if (!GetRaycastHit(ray, hit, 1 << AppConstants::CarWindowLayerIndex) &&
        !GetRaycastHit(ray, hit, 1 << AppConstants::CarColliderLayerIndex)) {
        PlaceOnWindowPlane();
        return;
    }
    TweenTo(hit.point, ray.direction, true);
    // The paint goes down right away, while the vibration and the shot wait for the callback given
    // to TweenTo.
    if (_paintSphere)
        _paintSphere->HandleHitPoint(false, 1, 1.0f, 123, hit.point, Engine::Quaternion::identity());
}

// Finds where the touch ray meets a plane through the average centre of the target and its
// connected windows. The plane faces the camera rather than following the tilt of the glass.
void WindowSpray::PlaceOnWindowPlane()
{
    const Engine::Camera* camera = MainCamera();
    if (!_targetWindow || !camera || !_targetWindow->MeshRenderer())
        return;
    Engine::Vector3 centre = _targetWindow->MeshRenderer()->bounds().center;
    int count = 1;
    for (Cars::CarElements::ICarWindow* connected : _targetWindow->ConnectedWindows()) {
        // Skipped windows are not counted either, so the average stays true: centres at x = 1 and
        // x = 3 give 2 even with a third, null entry.
        if (!connected || !connected->MeshRenderer())
            continue;
        centre += connected->MeshRenderer()->bounds().center;
        ++count;
    }
    centre = centre / static_cast<float>(count);
    const Engine::Vector3 normal = (centre - camera->transform()->position()).normalized();
    const Engine::Ray ray = GetRay();
    const float facing = Engine::Vector3::Dot(ray.direction, normal);
    // A ray parallel to the plane never meets it, and the division below would blow up.
    if (Engine::Mathf::Approximately(facing, 0.0f))
        return;
    // With camera and ray origin at zero, centre (0, 0, 4) and direction (0.6, 0, 0.8), facing is
    // 0.8 and the distance 4 / 0.8 = 5, which gives the point (3, 0, 4).
    const float distance = Engine::Vector3::Dot(centre - ray.origin, normal) / facing;
    // Zero or less means the plane is at or behind the ray's origin.
    if (distance <= 0.0f)
        return;
    TweenTo(ray.origin + ray.direction * distance, ray.direction, false);
}

void WindowSpray::TweenTo(const Engine::Vector3& point, const Engine::Vector3& direction, bool shoot)
{
    Engine::Transform* model = ToolTransform();
    if (!model)
        return;
    // The callbacks run later and may find the tool gone, so they hold a Ref and test it before
    // touching a member.
    Engine::Ref<WindowSpray> self = this;
    std::function<void()> onShot;
    if (shoot)
        onShot = [self] {
            if (!self)
                return;
            if (self->_vibrationsManager)
                self->_vibrationsManager->Light();
            if (self->_toolVisualsCanShoot)
                self->_toolVisualsCanShoot->Shoot();
        };
    GlassToolAim::TweenTo(
        *model, point, direction, _offsetFromHitPos,
        [self](const Engine::Vector3& end) {
            if (self)
                self->SprayPositionChanged(end);
        },
        std::move(onShot));
}

} // namespace Detailing::Tools
