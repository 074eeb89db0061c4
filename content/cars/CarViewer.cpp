/*
 * Puts one car on a small lit stage and shows it in a chosen condition from a chosen side. The
 * constructor builds the stage and the part of the game's container that the car loader needs;
 * Show then starts a load, Dress changes the loaded car and Frame aims the camera. A condition is
 * split in two: JobFor decides what the car is loaded with, and Dress adds what tools would have
 * done since, so both need the same state. Dress and Frame work on the handle from the latest Show
 * and return false until it holds a car.
 */
#include "content/cars/CarViewer.h"

#include "car/elements/ICarWindow.h"
#include "car/elements/ICarMirror.h"
#include "car/elements/ICarCleanableLight.h"

#include "car/Car.h"
#include "car/CarLoader.h"
#include "car/CarLoaderHandle.h"
#include "car/coverage/TextureRatioCalculatorsInstaller.h"
#include "car/elements/CarExteriorBody.h"
#include "car/elements/CarFenderMud.h"
#include "car/elements/CarLeafs.h"
#include "car/elements/CarPaintScratch.h"
#include "car/elements/IHardDirt.h"
#include "car/elements/CarWheel.h"
#include "car/elements/CarWheelRim.h"
#include "car/tuning/CarPartsInstaller.h"
#include "career/jobs/GameJob.h"
#include "content/ContentCatalogue.h"
#include "content/cars/CarElementMaterials.h"
#include "content/cars/CarTemplates.h"
#include "content/cars/CoverageCalculatorTemplates.h"
#include "core/AppConstants.h"
#include "core/facade/QZVEngine.h"
#include "engine/assets/JsonResource.h"
#include "content/ui/UiArt.h"
#include "core/catalogues/CarsCollection.h"
#include "core/signals/GameSignals.h"
#include "core/ui/loading/LoadingScreen.h"
#include "engine/assets/Assets.h"
#include "core/catalogues/SeatDamageTexturesCollection.h"
#include "core/catalogues/ScratchTexturesCollection.h"
#include "content/ui/CatalogueArt.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "engine/paint/SpherePainter.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/signals/SignalBus.h"

#include <algorithm>
#include <cmath>

namespace Content {

namespace {

// Joins the boxes of the car's renderers into one. A car without renderers gives a box of no size
// at its own position.
Engine::Bounds CarBounds(const Cars::Car& car)
{
    Engine::Bounds bounds(car.transform()->position(), Engine::Vector3::zero());
    bool first = true;
    for (const auto* renderer : car.GetComponentsInChildren<Engine::MeshRenderer>()) {
        // The first box replaces the starting one instead of growing it, so the car's origin is
        // not forced into the result.
        if (first)
            bounds = renderer->bounds();
        else
            bounds.Encapsulate(renderer->bounds());
        first = false;
    }
    return bounds;
}

void AddLight(const Engine::Vector3& euler, float intensity)
{
    auto* light = Engine::GameObject::Create("Light");
    light->transform()->SetRotation(Engine::Quaternion::Euler(euler));
    light->AddComponent<Engine::Light>()->SetIntensity(intensity);
}

} // namespace

// Names must match exactly, in lower case: "Front" or an empty string gives no view.
std::optional<ECarView> CarViewer::ParseView(std::string_view name)
{
    if (name == "front") return ECarView::Front;
    if (name == "side") return ECarView::Side;
    if (name == "back") return ECarView::Back;
    if (name == "interior") return ECarView::Interior;
    if (name == "lamp") return ECarView::Lamp;
    if (name == "mirror") return ECarView::Mirror;
    if (name == "window") return ECarView::Window;
    return std::nullopt;
}

// A state takes effect in three places: its name here, its tasks in JobFor and its finishing
// touches in Dress. Adding one means looking at all three.
std::optional<ECarViewState> CarViewer::ParseState(std::string_view name)
{
    if (name == "clean") return ECarViewState::Clean;
    if (name == "dirty") return ECarViewState::Dirty;
    if (name == "foamed") return ECarViewState::Foamed;
    if (name == "half-washed") return ECarViewState::HalfWashed;
    if (name == "cracked") return ECarViewState::Cracked;
    if (name == "shattered") return ECarViewState::Shattered;
    if (name == "replaced") return ECarViewState::Replaced;
    if (name == "paintwork") return ECarViewState::Paintwork;
    if (name == "paintwork-done") return ECarViewState::PaintworkDone;
    return std::nullopt;
}

// Starts from a default job, which the clean state keeps as it is, and fills in only the tasks
// that the state calls for.
std::shared_ptr<Career::GameJob> CarViewer::JobFor(const std::string& carId, ECarViewState state)
{
    auto job = std::make_shared<Career::GameJob>();
    job->Car.Id = carId;
    // The colour the model is authored in, so tuning parts match its body.
    job->Car.PaintColor = Engine::Color(0.62f, 0.08f, 0.07f, 1.0f);
    // The colour set above stays when no model has this id. The loop does not stop at a match, so
    // the last of several entries with one id would win.
    for (const CarModelSettings& model : Engine::LoadJsonResource<CarTemplates::Settings>(CarTemplates::ResourceName).Models)
        if (model.Id == carId)
            job->Car.PaintColor = model.PaintColor;
    const Career::TaskState pending{true, false};
    switch (state) {
    case ECarViewState::Clean: break;
    case ECarViewState::Foamed:
        // The foam differs from the pending tasks in its second flag: that step counts as done,
        // while washing and the wheels are still to do.
        job->ExteriorFoam = Career::TaskState{true, true};
        job->PressureWasher = pending;
        job->CleanWheels = pending;
        break;
    case ECarViewState::Dirty:
    case ECarViewState::HalfWashed:
        job->PressureWasher = pending;
        job->WipeWaterExterior = pending;
        job->CleanWheels = pending;
        job->RemoveScratches = pending;
        job->CleanWindows = pending;
        job->CleanLights = pending;
        job->CleanMirrors = pending;
        // Half-washed shares the outside tasks above but leaves out the hard dirt, leaves, trash
        // and interior work.
        if (state == ECarViewState::Dirty) {
            job->RemoveHardDirt = pending;
            job->Car.ShowLeafs = true;
            job->CollectTrash = pending;
            job->InteriorVacuum = pending;
            job->CleanMats = pending;
            job->CleanSeats = pending;
            job->CleanInteriorElements = pending;
        }
        break;
    case ECarViewState::Cracked:
    case ECarViewState::Shattered:
    // The three window states load the same car with the same task; BreakCrackedWindows makes the
    // difference afterwards.
    case ECarViewState::Replaced: job->ReplaceWindow = pending; break;
    case ECarViewState::Paintwork:
    case ECarViewState::PaintworkDone:
        // Both paintwork states also load alike, and DressPaintwork tells them apart.
        job->PressureWasher = pending;
        job->RemoveHardDirt = pending;
        job->RemoveScratches = pending;
        job->Car.ShowLeafs = true;
        break;
    }
    return job;
}

// Needs a car loaded with the window replacement pending, as JobFor sets it up. With no window to
// replace, the world is still stepped but nothing breaks.
void CarViewer::BreakCrackedWindows(Cars::Car& car, bool renew)
{
    // The list is gathered before anything breaks, so the panes renewed below are exactly those
    // shattered here, whatever NeedReplacement answers in between.
    std::vector<Cars::CarElements::ICarWindow*> cracked;
    for (Cars::CarElements::ICarWindow* window : car.Windows)
        if (window->NeedReplacement())
            cracked.push_back(window);
    for (Cars::CarElements::ICarWindow* window : cracked)
        window->ShatterWindow({});
    // The shards mid-flight, or gone and the new panes in place.
    _world.StepSeconds(renew ? 1.6 : 0.15);
    if (!renew)
        return;
    for (Cars::CarElements::ICarWindow* window : cracked)
        window->InsertNewWindow({});
    // Gives the insertion time to play. Replaced therefore advances the world by 2.2 seconds in
    // all, against 0.15 for shattered.
    _world.StepSeconds(0.6);
}

// Clean and cracked need no work beyond the load, and the shattered and paintwork pairs go to
// their own helpers. Only dirty, foamed and half-washed reach the painting below.
bool CarViewer::Dress(ECarViewState state)
{
    if (!_handle || !_handle->Car)
        return false;
    Cars::Car& car = *_handle->Car;
    if (state == ECarViewState::Clean || state == ECarViewState::Cracked)
        return true;
    if (state == ECarViewState::Shattered || state == ECarViewState::Replaced) {
        BreakCrackedWindows(car, state == ECarViewState::Replaced);
        return true;
    }
    if (state == ECarViewState::Paintwork || state == ECarViewState::PaintworkDone) {
        DressPaintwork(car, state == ECarViewState::PaintworkDone);
        return true;
    }
    // A painter of the viewer's own, kept for this call alone, so the settings made here do not
    // disturb the one bound in the container.
    auto* painterObject = Engine::GameObject::Create("ViewerPainter");
    auto* painter = painterObject->AddComponent<Engine::SpherePainter>();
    painter->SetOpacity(1.0f);
    // A hit uses the settings the painter holds at that moment, so group, colour and radius are
    // set before the point is handled.
    const auto hit = [&](int group, const Engine::Color& color, const Engine::Vector3& at, float radius) {
        painter->SetGroup(group);
        painter->SetColor(color);
        painter->SetRadius(radius);
        painter->HandleHitPoint(false, 1, 1.0f, 1, at, Engine::Quaternion::identity());
    };
    // The fender game is not part of this view: its mud is shown as a job would bring it.
    for (Cars::CarElements::CarWheel* wheel : car.Wheels)
        if (wheel->Mud())
            wheel->Mud()->gameObject()->SetActive(true);

    // A foamed car skips the scratches, since its job has no scratch task either.
    if (state != ECarViewState::Foamed) {
        // Each scratch writes its own picture into the body, as the stage's reveal does.
        for (auto* scratch : car.CarPaintScratches)
            if (scratch->gameObject()->activeInHierarchy())
                scratch->PaintDecalOnBody();
        for (auto* body : car.GetComponentsInChildren<Cars::CarElements::CarExteriorBody>())
            body->SetScratchesVisibility(1.0f);
    }
    if (state == ECarViewState::HalfWashed) {
        // The washer has done the front half: clean and wet there, dirty behind.
        const Engine::Bounds bounds = CarBounds(car);
        // The ball sits just ahead of the bumper and reaches back almost to the middle. With a
        // half length of 2, its centre is 2.2 ahead and its radius 2.1, so it ends 0.1 in front of
        // the car's centre. The box follows the world axes, so this holds for a car facing along
        // world Z.
        const Engine::Vector3 front = bounds.center + car.transform()->forward() * (bounds.extents.z * 1.1f);
        hit(Core::AppConstants::PaintableGroupCarBodyMask, Engine::Color(0, 1, 0, 1), front, bounds.extents.z * 1.05f);
        for (Cars::CarElements::CarWheel* wheel : car.Wheels) {
            auto* rim = wheel->CarWheelRim();
            // In the car's own space a negative z lies behind its origin. Those wheels stay dirty,
            // to match the unwashed rear of the body.
            if (!rim || car.transform()->InverseTransformPoint(rim->transform()->position()).z < 0.0f)
                continue;
            rim->RemoveMud();
            rim->AddWetness(0.8f);
            rim->RemoveDirt(0.85f);
            // The fender mud is wiped only part of the way across, so the view shows that step in
            // progress too.
            if (wheel->Mud())
                wheel->Mud()->SetLeftToRightMask(0.55f);
        }
    }
    Engine::Destroy(painterObject);
    return true;
}

// The washer's dirt gone; each detail as a job brings it, or as its stage leaves it.
void CarViewer::DressPaintwork(Cars::Car& car, bool done)
{
    car.RemoveDirtExterior();
    // Scratch pictures are written only when they are to be seen; the finished state just turns
    // their visibility to zero below.
    for (auto* scratch : car.CarPaintScratches)
        if (!done && scratch->gameObject()->activeInHierarchy())
            scratch->PaintDecalOnBody();
    for (auto* body : car.GetComponentsInChildren<Cars::CarElements::CarExteriorBody>())
        body->SetScratchesVisibility(done ? 0.0f : 1.0f);
    if (!done)
        return;
    // These two steps belong to the finished state. Before it, hard dirt and leaves stay as the
    // load left them.
    for (auto* patch : car.HardDirts)
        patch->ForceClean();
    if (car.CarLeafs)
        car.CarLeafs->RemoveAll();
}

// The order matters: content is registered before anything is loaded from it, the bindings are
// complete before the container starts, and the loader is injected last, when all it may ask for
// is bound.
CarViewer::CarViewer(Engine::World& world) : _world(world)
{
    RegisterContent(Engine::Assets::Of(world).catalogue());
    BuildStage();

    _bus = std::make_unique<Engine::SignalBus>();
    _bus->DeclareSignal<Core::Signals::CarLoadedSignal>();
    _bus->DeclareSignal<Core::Signals::CarUnloadedSignal>();
    _container = std::make_unique<Engine::DiContainer>();
    // The container gets a reference while this object keeps ownership. The bus is declared before
    // the container in the class, so it is destroyed after it and outlives its users.
    _container->BindInstance(*_bus);
    _container->BindInstance(std::make_shared<Core::Catalogues::CarsCollection>(Core::Catalogues::CarsCollection::Load()));
    // The loader reports to a loading screen: it is there, with its art, but nothing draws it.
    auto* loadingScreen = Engine::GameObject::Create("LoadingScreen")->AddComponent<UI::LoadingScreen>();
    loadingScreen->SetArts(UiArt::LoadingArtAddresses());
    _container->BindInstance(*loadingScreen);
    Cars::Tuning::CarPartsInstaller parts = Cars::Tuning::CarPartsInstaller::Load();
    _container->Install(parts);
    // What the car's cleanable elements take from the game: the painter, the calculators,
    // the element materials and the facade for the mask sizes (at its default quality).
    _container->Bind<Engine::SpherePainter>().FromNewObject("SpherePainter").AsSingle();
    Cars::Coverage::TextureRatioCalculatorsInstaller coverage(MasksRatioOnScreenCalculatorTemplate(),
                                                              CarPaintableMaskRatioCalculatorTemplate());
    _container->Install(coverage);
    CarElementMaterials::BindInjected(*_container);
    _container->BindInstance(
        std::make_shared<Core::Catalogues::SeatDamageTexturesCollection>(CatalogueArt::SeatDamageTextures()));
    _container->BindInstance(std::make_shared<Core::Catalogues::ScratchTexturesCollection>(CatalogueArt::ScratchTextures()));
    // Inactive: only its texture-size answers are wanted, not its start-up.
    _container->BindInstance(*Engine::GameObject::Create("QZVEngine", nullptr, false)->AddComponent<Core::QZVEngine>());
    _container->Start();

    // Created inactive so that the loader's start-up waits for SetActive below; by then its
    // dependencies have been injected.
    auto* loaderObject = Engine::GameObject::Create("CarLoader", nullptr, false);
    _loader = loaderObject->AddComponent<Cars::CarLoader>();
    _container->InjectGameObject(*loaderObject);
    loaderObject->SetActive(true);
}

// Defined here, not in the header, because destroying the bus and the container needs their full
// types, which the header only declares.
CarViewer::~CarViewer() = default;

// Makes the camera, lights and floor, none of which depend on the car, so one stage serves every
// later Show.
void CarViewer::BuildStage()
{
    auto* cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject->SetTag(Engine::Camera::MainCameraTag);
    _camera = cameraObject->AddComponent<Engine::Camera>();
    _camera->SetFieldOfView(40.0f);
    // The near plane is close because the interior and element views put the camera very near to
    // surfaces.
    _camera->SetNearClipPlane(0.05f);
    _camera->SetBackgroundColor(Engine::Color(0.16f, 0.17f, 0.2f, 1.0f));

    AddLight({50.0f, -35.0f, 0.0f}, 1.0f);
    AddLight({25.0f, 150.0f, 0.0f}, 0.45f);
    AddLight({-60.0f, 60.0f, 0.0f}, 0.25f); // from below: the floor's bounce

    auto floorMaterial = std::make_shared<Engine::Material>(Engine::ShaderLibrary::Lit);
    floorMaterial->SetName("Floor");
    floorMaterial->SetMainColor(Engine::Color(0.42f, 0.43f, 0.45f, 1.0f));
    floorMaterial->SetFloat("_Smoothness", 0.35f);
    auto* floor = Engine::GameObject::Create("Floor");
    // A quarter turn about X lays the upright quad flat at height zero.
    floor->transform()->SetRotation(Engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    floor->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::PrimitiveMeshes::Quad(40.0f, 40.0f));
    floor->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(floorMaterial);
}

// Replaces the stored handle, so from here on Dress and Frame refer to this load and no longer to
// an earlier one.
std::shared_ptr<Cars::CarLoaderHandle> CarViewer::Show(const std::string& carId, std::shared_ptr<Career::GameJob> job)
{
    if (!job)
        job = JobFor(carId, ECarViewState::Clean);
    _handle = _loader->Load(carId, job);
    return _handle;
}

// Tries the close-up views first, then the interior, then the outside ones. It also returns false,
// leaving the camera where it was, when the car has no lamp, mirror or window of the kind asked
// for.
bool CarViewer::Frame(ECarView view)
{
    if (!_handle || !_handle->Car)
        return false;
    Cars::Car& car = *_handle->Car;
    Engine::Transform& camera = *_camera->transform();

    const Engine::Bounds bounds = CarBounds(car);
    const Engine::Vector3 forward = car.transform()->forward();
    const Engine::Vector3 right = car.transform()->right();
    if (view == ECarView::Lamp || view == ECarView::Mirror || view == ECarView::Window) {
        const Cars::CarElements::ICarElementCameraTarget* element = nullptr;
        if (view == ECarView::Lamp && !car.CarLights.empty())
            element = car.CarLights.front();
        else if (view == ECarView::Mirror && !car.CarMirrors.empty())
            element = car.CarMirrors.front();
        else if (view == ECarView::Window && !car.Windows.empty())
            element = car.Windows.front();
        if (!element)
            return false;
        const Engine::Vector3 centre = element->GetWorldCenter();
        // The offset is given in the element's own frame, so it is turned into the world first:
        // (0, 0, 1) puts the camera one unit along the element's forward axis, whichever way the
        // car stands.
        camera.SetPosition(centre + element->Transform()->rotation() * element->CameraOffset());
        camera.LookAt(centre);
        _camera->SetFieldOfView(45.0f);
        return true;
    }
    // Uses the car's own first interior camera when there is one. An empty list or an empty first
    // entry falls through to the computed view below.
    if (view == ECarView::Interior && !car.InteriorCameras().empty() && car.InteriorCameras().front()) {
        // Through the open driver's door, as the interior stages first look in: seats, mats,
        // the dashboard and what lies on them.
        const Engine::VirtualCamera& look = *car.InteriorCameras().front();
        camera.SetPositionAndRotation(look.transform()->position(), look.transform()->rotation());
        _camera->SetFieldOfView(look.lens.FieldOfView);
        car.OpenDoors();
        return true;
    }
    if (view == ECarView::Interior) {
        // From behind the driver's head toward the dashboard, the doors open.
        const Engine::Vector3 size = bounds.size();
        const Engine::Vector3 floor(bounds.center.x, bounds.min().y, bounds.center.z);
        // Positions are fractions of the car's box, measured from the middle of its underside. For
        // a box 2 wide, 1.5 high and 4.5 long, the camera is 0.32 left, 1.26 up and 0.9 behind the
        // middle, looking at a point 0.1 left, 0.675 up and 0.9 ahead.
        camera.SetPosition(floor + right * (-0.16f * size.x) + Engine::Vector3(0.0f, 0.84f * size.y, 0.0f) - forward * (0.2f * size.z));
        camera.LookAt(floor + right * (-0.05f * size.x) + Engine::Vector3(0.0f, 0.45f * size.y, 0.0f) + forward * (0.2f * size.z));
        _camera->SetFieldOfView(70.0f);
        car.OpenDoors();
        return true;
    }
    Engine::Vector3 direction;
    switch (view) {
    // Front looks from about 20 degrees to the car's right of straight ahead, and back from the
    // diagonally opposite corner.
    case ECarView::Front: direction = forward * 0.94f + right * 0.34f + Engine::Vector3(0.0f, 0.3f, 0.0f); break;
    case ECarView::Back: direction = forward * -0.94f - right * 0.34f + Engine::Vector3(0.0f, 0.3f, 0.0f); break;
    // Only the side view gets here, as the others have returned or have their own case; it looks
    // from the car's left.
    default: direction = -right + Engine::Vector3(0.0f, 0.12f, 0.0f); break;
    }
    // The sums above are not of unit length (the front one is about 1.04), and FitCamera takes its
    // distances along a unit vector.
    FitCamera(bounds, direction.normalized());
    return true;
}

void CarViewer::FitCamera(const Engine::Bounds& bounds, const Engine::Vector3& direction)
{
    // Backs off from the car's centre until every corner of its box is inside the view.
    Engine::Transform& camera = *_camera->transform();
    // Starting near and stopping at the first fit gives the closest view in steps of 0.1. If
    // nothing fits, the camera stays at the last distance tried, just short of 40.
    for (float distance = 2.0f; distance < 40.0f; distance += 0.1f) {
        camera.SetPosition(bounds.center + direction * distance);
        camera.LookAt(bounds.center);
        bool inside = true;
        for (int corner = 0; corner < 8 && inside; ++corner) {
            const Engine::Vector3 e = bounds.extents;
            // The three low bits of the number choose the sign on each axis, so corner 5, binary
            // 101, is +x, -y, +z.
            const Engine::Vector3 point = bounds.center + Engine::Vector3((corner & 1) ? e.x : -e.x, (corner & 2) ? e.y : -e.y,
                                                                          (corner & 4) ? e.z : -e.z);
            const Engine::Vector3 v = _camera->WorldToViewportPoint(point);
            // A point behind the camera can still project into the picture's range, hence the test
            // on z. The limits keep a margin of 4 percent on every edge.
            inside = v.z > 0.0f && v.x > 0.04f && v.x < 0.96f && v.y > 0.04f && v.y < 0.96f;
        }
        if (inside)
            return;
    }
}

} // namespace Content
