/*
 * Assembles a test scene in two stages. The constructor builds what does not depend on a car:
 * signals, container bindings, camera rigs, garage, tools and UI, and then starts the container. A
 * test next fills in the job, calls BuildCar to create a car around it, makes a stage with
 * MakeStage and enters that stage. Hold and Sweep put finger drags on the engine's clock, so they
 * take effect only as the test goes on to play frames. The protected members carry the state from
 * one step to the next, and the car's pointers are null until a car is built.
 */
#pragma once
// A small car interior for the interior stage tests, all in front of a fixed main camera that
// looks along +Z: a floor mat and a seat with one damaged spot (real elements, their masks
// measured by the CPU calculator), a dashboard cleaned in place, a place of loose dirt over a
// floor, two pieces of trash, interior and trash views with their points of interest, the
// garage's mat and seat spots and rigs, the shipped tool controllers and models, the hold ring,
// the HUD's panels behind a UI manager and a scripted finger.
#include "car/Car.h"
#include "car/CarCameraPointsOfInteresest.h"
#include "car/coverage/CarPaintableMaskRatioCalculator.h"
#include "car/coverage/DefaultTextureAsyncPixelsCalculator.h"
#include "car/elements/CarInteriorDirtParticles.h"
#include "car/elements/CarInteriorGenericElement.h"
#include "car/elements/CarInteriorMat.h"
#include "car/elements/CarInteriorSeat.h"
#include "car/elements/CarSeatDamage.h"
#include "career/garages/GarageController.h"
#include "career/jobs/GameJob.h"
#include "content/cars/InteriorElementsBuilder.h"
#include "content/tools/ToolControllerTemplates.h"
#include "content/tools/ToolModelTemplates.h"
#include "content/ui/DetailingHudTemplates.h"
#include "content/ui/CatalogueArt.h"
#include "core/AppConstants.h"
#include "core/cameras/CamerasManager.h"
#include "core/cameras/VirtualCameraCleaningCarElement.h"
#include "core/cameras/VirtualCameraCleaningCarMats.h"
#include "core/cameras/VirtualCameraCleaningInteriorElement.h"
#include "core/cameras/VirtualCameraInterior.h"
#include "core/cameras/VirtualCameraInteriorGenericElement.h"
#include "core/cameras/VirtualCameraInteriorVacuum.h"
#include "core/catalogues/SeatDamageTexturesCollection.h"
#include "core/input/InputManager.h"
#include "core/signals/DetailingSignals.h"
#include "core/signals/GameSignals.h"
#include "core/ui/UIManager.h"
#include "detailing/stages/ADetailingState.h"
#include "detailing/stages/DetailingSkipController.h"
#include "detailing/tools/GenericPaintMasksDetailingTool.h"
#include "detailing/tools/ToolsManager.h"
#include "detailing/tools/ToolsSkinsManager.h"
#include "detailing/tools/ToolsSkinsRegistry.h"
#include "engine/assets/Assets.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "engine/input/InputScript.h"
#include "engine/paint/DecalPainter.h"
#include "engine/paint/SpherePainter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/UiBuild.h"
#include "tests/car/elements/ElementsFixture.h"
#include "tests/detailing/StageRig.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/MemoryPersistentManager.h"
#include "ui/gameplay/StageProgressPanel.h"
#include "ui/gameplay/TouchOperationController.h"

#include <functional>
#include <map>
#include <string>

namespace InteriorStageTesting {

using namespace Cars::CarElements;
using Core::AppConstants;

// Names used here without a declaration, such as bus, camera, input, script and tools, come from
// the StageRig base.
class InteriorStageFixture : public DetailingTesting::StageRig<Engine::Testing::FrameDriver> {
protected:
    // Distance of the mat, seat and dashboard along the camera's view axis. The camera looks along
    // +Z, so a smaller z is nearer to it: the trash sits at Depth - 0.6 = 2.4 and the dirt place
    // at Depth - 0.3 = 2.7, both in front of the elements at 3.
    static constexpr float Depth = 3.0f;

    InteriorStageFixture()
    {
        DeclareSignals();
        AddCameraFingerAndSkins();

        container.Bind<Cars::Coverage::ITextureAsyncPixelsCalculator>().To<Cars::Coverage::DefaultTextureAsyncPixelsCalculator>().AsSingle();
        // Bound to the fixture's own object instead of a container-made one, so a test can reach
        // the same calculator through the onScreen member.
        container.Bind<Cars::Coverage::IMasksRatioOnScreenCalculator>().To<ElementsTesting::RecordingOnScreenCalculator>().FromInstance(onScreen);
        container.BindInstance(std::make_shared<Core::Catalogues::SeatDamageTexturesCollection>(Content::CatalogueArt::SeatDamageTextures()));
        BindCameraFingerAndSkins(container);
        calculator = Create("Calculator")->AddComponent<Cars::Coverage::CarPaintableMaskRatioCalculator>();
        painter = Create("SharedPainter")->AddComponent<Engine::SpherePainter>();
        container.BindInstance(*calculator);
        container.BindInstance(*painter);

        // The rigs and the garage bind themselves into the container, so both calls have to come
        // before container.Start() below.
        BuildRigs();
        BuildGarage();
        AddTools(container);
        skip = Create("Skip")->AddComponent<Detailing::DetailingSkipController>();
        container.BindInstance(*skip);
        ring = Create("Ring")->AddComponent<UI::TouchOperationController>();
        ring->SetServices(camera, nullptr, input);
        container.BindInstance(*ring);
        Engine::GameObject* canvas = Engine::UiBuild::CanvasRoot("UI", nullptr, 0, false);
        ui = canvas->AddComponent<UI::UIManager>();
        ui->SetPanelsToRegister(Content::DetailingHudTemplates());
        container.BindInstance(*ui);
        container.Start();
        // The calculator and the UI manager were bound as ready-made instances, so their own
        // dependencies are injected by hand, after Start and with the bindings above in place.
        container.Inject(*calculator);
        container.Inject(*ui);
        // Switched on last, when the UI manager already has its panel templates and its injected
        // services.
        canvas->SetActive(true);
    }

    // The stage progress panel while it is on screen, else none.
    UI::StageProgressPanel* ProgressPanel()
    {
        // A panel that Get does not return and one that is switched off both come back as null, so
        // a test can check that a stage has put its panel away with one comparison.
        auto* panel = ui->Get<UI::StageProgressPanel>(false);
        return panel && panel->gameObject()->activeSelf() ? panel : nullptr;
    }

    // The car with every element, set up for the job; its seat with one damaged spot or none.
    void BuildCar(bool seatDamaged = true)
    {
        // The job's tasks must be filled in before this call, because the job is handed to the car
        // below, ahead of Initialize. A second call overwrites the pointers but does not destroy
        // the earlier car; the caller has to do that first. The root is created inactive, so its
        // components are not switched on until they are configured and injected.
        root = Create("Car", nullptr, false);
        car = root->AddComponent<Cars::Car>();
        mat = AddMat();
        seat = AddSeat(seatDamaged);
        dashboard = AddDashboard();
        place = AddDirtPlace();
        // BuildCar may run more than once in a test, and pieces of an earlier car must not stay in
        // the list.
        trash.clear();
        for (int i = 0; i < 2; ++i) {
            auto* piece = Create("Trash" + std::to_string(i), root->transform());
            // The pieces stand 0.9 apart and are 0.12 wide, so a finger on one centre cannot reach
            // the other.
            piece->transform()->SetPosition({i == 0 ? -0.45f : 0.45f, 0.35f, Depth - 0.6f});
            piece->AddComponent<Engine::BoxCollider>()->size = {0.12f, 0.12f, 0.12f};
            piece->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::PrimitiveMeshes::Cube(0.12f));
            piece->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<Engine::Material>(Engine::ShaderLibrary::Lit));
            piece->SetLayer(AppConstants::TrashLayerIndex);
            trash.emplace_back(piece);
        }
        car->SetTrashObjects(trash);
        // Two views with different contents: the left one lists the mat and the seat, the right
        // one the seat alone. The tests count on there being two and on the points of interest
        // differing when the view changes.
        car->SetInteriorCameras({View("InteriorLeft", {mat->transform(), seat->transform()}), View("InteriorRight", {seat->transform()})});
        car->SetInteriorCamerasTrash({View("TrashView", {trash[0]->transform(), trash[1]->transform()})});
        // A child container holds the binding of this car, while shared services are found through
        // the parent. That lets a rebuilt car be bound again without touching the fixture's
        // container. Injection comes before SetActive, so the components have their services when
        // they wake.
        Engine::DiContainer carContainer(&container);
        carContainer.BindInstance(*car);
        carContainer.Start();
        carContainer.InjectGameObject(*root);
        root->SetActive(true);
        car->SetGameJob(job);
        car->Initialize();
        // Stages need the measured car, so the frames run here until it is ready. A failed ASSERT
        // returns from BuildCar only; the calling test goes on, with the tool radii below unset.
        ASSERT_TRUE(RunUntil([&] { return car->Ready(); }, 600));
        // Wide tools, so a few strokes cover an element.
        using Detailing::Tools::EToolController;
        // An element is 0.6 wide, which puts its corners about 0.42 from its centre, within a
        // radius of 0.5. The mat's foam emitter and the seat's spray paint are not in this list;
        // the tests that use them widen their _paintSphere themselves. A tool that Get does not
        // return is skipped without a failure and keeps its own radius.
        for (EToolController c : {EToolController::MatPad, EToolController::MatPressureWasher, EToolController::CarSeatFoamEmitter,
                                  EToolController::CarSeatPad, EToolController::CarSeatWaterVacuum, EToolController::Sandpaper,
                                  EToolController::InteriorGenericElementFoam, EToolController::InteriorGenericElementBrush,
                                  EToolController::InteriorGenericElementCloth})
            if (auto* tool = tools->Get<Detailing::Tools::GenericPaintMasksDetailingTool>(c)) tool->SetPaintRadius(0.5f);
    }

    // Call it after the car exists, since the current car and job pointers are copied into the
    // stage here. The stage is not entered: the test calls OnEnterState when its own preparation
    // is done.
    template <typename TStage>
    TStage* MakeStage()
    {
        auto* stage = Create(Engine::TypeName<TStage>())->template AddComponent<TStage>();
        stage->Inject(container);
        stage->TargetCar = car;
        stage->TargetGameJob = job;
        return stage;
    }

    Engine::Vector2 ScreenOf(const Engine::Vector3& world) const
    {
        // The depth in z is dropped; the scripted finger needs just the screen position.
        const Engine::Vector3 p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // The finger held still on a world point from now on, for `seconds`.
    void Hold(const Engine::Vector3& world, double seconds)
    {
        // The screen point is worked out once, at the call, so the finger does not follow an
        // object that moves away. The touch begins 0.02 s from now, and nothing happens until the
        // test plays frames.
        const Engine::Vector2 at = ScreenOf(world);
        script->Drag(at, at, Engine::Time::time() + 0.02, seconds);
    }
    // Rows of strokes over a square of `half` around a world point (as the tools aim).
    void Sweep(const Engine::Vector3& centre, float half)
    {
        // Schedules five rows from bottom to top: a half of 0.3 gives dy = -0.3, -0.15, 0, 0.15
        // and 0.3. The 1e-4 in the loop's condition keeps the last row when rounding pushes dy
        // slightly over. Each stroke lasts 0.3 s and the next begins 0.4 s after it began, so the
        // finger lifts for 0.1 s between rows, and a sweep ends 1.95 s after the call. The half
        // must be above zero, or dy would never advance.
        double at = Engine::Time::time() + 0.05;
        for (float dy = -half; dy <= half + 1e-4f; dy += half / 2.0f) {
            script->Drag(FingerFor(centre + Engine::Vector3(-half, dy, 0)), FingerFor(centre + Engine::Vector3(half, dy, 0)), at, 0.3);
            at += 0.4;
        }
    }
    // The continue button's press, as the skip panel runs it.
    void PressContinue() { skip->Press(); }

    // Parent of the container BuildCar makes for each car, and of any container a derived fixture
    // adds for more services.
    Engine::DiContainer container;
    ElementsTesting::RecordingOnScreenCalculator onScreen;
    Cars::Coverage::CarPaintableMaskRatioCalculator* calculator = nullptr;
    Engine::SpherePainter* painter = nullptr;
    Cameras::CamerasManager* cameras = nullptr;
    Detailing::DetailingSkipController* skip = nullptr;
    UI::TouchOperationController* ring = nullptr;
    UI::UIManager* ui = nullptr;
    Career::GarageController* garage = nullptr;
    // Filled by BuildGarage and kept here so that tests can compare an element's parent with the
    // cleaning spots.
    std::shared_ptr<Career::GarageSceneData> garageData = std::make_shared<Career::GarageSceneData>();
    // One job shared by the car and the stages. A test that replaces it must do so before BuildCar
    // and MakeStage, since both pass on the pointer they find here.
    std::shared_ptr<Career::GameJob> job = std::make_shared<Career::GameJob>();
    Engine::GameObject* root = nullptr;
    Cars::Car* car = nullptr;
    CarInteriorMat* mat = nullptr;
    CarInteriorSeat* seat = nullptr;
    CarInteriorGenericElement* dashboard = nullptr;
    CarInteriorDirtParticles* place = nullptr;
    std::vector<Engine::Ref<Engine::GameObject>> trash;

private:
    // Runs first in the constructor, so the signals exist on the bus before any rig, tool or stage
    // is created.
    void DeclareSignals()
    {
        using namespace Core::Signals;
        using namespace Detailing::Signals;
        bus.DeclareSignal<ChangeDetailingCameraViewSignal>();
        bus.DeclareSignal<PanelShowSignal>();
        bus.DeclareSignal<PanelHideSignal>();
        bus.DeclareSignal<ToolSkinSelected>();
        bus.DeclareSignal<ToolSkinUnlockedSignal>();
        bus.DeclareSignal<ToolSkinsBundleUnlockedSignal>();
        bus.DeclareSignal<InteriorElementDisassembledSignal>();
        bus.DeclareSignal<InteriorElementAssembledSignal>();
        bus.DeclareSignal<TrashCollectedSignal>();
        bus.DeclareSignal<InteriorVacuumedSignal>();
        bus.DeclareSignal<CarMatCleanedSignal>();
        bus.DeclareSignal<CarSeatCleanedSignal>();
        bus.DeclareSignal<InteriorElementCleanedSignal>();
    }

    void BuildRigs()
    {
        // The group stays off while the rigs are added and gets its CamerasManager last, so the
        // manager wakes with the rigs already beneath it.
        Engine::GameObject* group = Create("Rigs", nullptr, false);
        Create("Interior", group->transform())->AddComponent<Cameras::VirtualCameraInterior>();
        Create("Vacuum", group->transform())->AddComponent<Cameras::VirtualCameraInteriorVacuum>();
        Create("Generic", group->transform())->AddComponent<Cameras::VirtualCameraInteriorGenericElement>();
        Create("Seat", group->transform())->AddComponent<Cameras::VirtualCameraCleaningInteriorElement>()->SetVirtualCamera(
            Create("SeatView", group->transform())->AddComponent<Engine::VirtualCamera>());
        Create("Element", group->transform())->AddComponent<Cameras::VirtualCameraCleaningCarElement>()->SetVirtualCamera(
            Create("ElementView", group->transform())->AddComponent<Engine::VirtualCamera>());
        cameras = group->AddComponent<Cameras::CamerasManager>();
        group->SetActive(true);
        container.BindInstance(*cameras);
    }

    void BuildGarage()
    {
        // The spots repeat the positions given in AddMat and AddSeat. An element carried to its
        // spot therefore stays where the fixed camera and the finger strokes can reach it, as it
        // was in the car.
        garageData->CarMatsCleaningPosition = Create("MatSpot")->transform();
        garageData->CarMatsCleaningPosition->SetPosition({-0.4f, -0.45f, Depth});
        garageData->CarSeatsCleaningPosition = Create("SeatSpot")->transform();
        garageData->CarSeatsCleaningPosition->SetPosition({0.4f, -0.1f, Depth});
        Engine::GameObject* matsRig = Create("MatsRig");
        auto* matsView = matsRig->AddComponent<Cameras::VirtualCameraCleaningCarMats>();
        matsView->SetCameras({Create("MatsView", matsRig->transform())->AddComponent<Engine::VirtualCamera>()});
        garageData->CleaningCarMatsCamera = matsView;
        garage = Create("Garage", nullptr, false)->AddComponent<Career::GarageController>();
        garage->SetGarageInfo(garageData);
        container.BindInstance(*garage);
    }

    // Needs root, so it works only from within BuildCar. The three quads lie in one plane without
    // overlapping: the mat spans x -0.7 to -0.1, the seat x 0.1 to 0.7 with its top at y 0.2, and
    // the dashboard starts at y 0.25. A press on one centre therefore cannot land on a neighbour;
    // keep the gaps when moving them.
    Engine::GameObject* Quad(const std::string& name, const Engine::Vector3& at, float size)
    {
        auto* go = Create(name, root->transform());
        go->transform()->SetPosition(at);
        go->transform()->SetLocalScale(Engine::Vector3::one() * size);
        go->AddComponent<Engine::MeshFilter>()->SetSharedMesh(ElementsTesting::QuadRow(1, 1.0f));
        go->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(Content::InteriorElementsBuilder::CabinMaterial(
            Content::Cars::ECarSurface::Upholstery));
        go->AddComponent<Engine::BoxCollider>()->size = {1.0f, 1.0f, 0.02f};
        go->SetLayer(AppConstants::InteriorElementLayerIndex);
        return go;
    }

    CarInteriorMat* AddMat()
    {
        auto* go = Quad("Mat", {-0.4f, -0.45f, Depth}, 0.6f);
        auto* element = go->AddComponent<CarInteriorMat>();
        element->SetMeshRenderer(go->GetComponent<Engine::MeshRenderer>(), 0);
        return element;
    }

    CarInteriorSeat* AddSeat(bool damaged)
    {
        auto* go = Quad("Seat", {0.4f, -0.1f, Depth}, 0.6f);
        // The damage has to hang under the seat before the seat component is added and before
        // Initialize, so the damaged spot is there when the seat looks for it.
        if (damaged) AddSeatDamage(*go);
        auto* element = go->AddComponent<CarInteriorSeat>();
        element->SetMeshRenderer(go->GetComponent<Engine::MeshRenderer>(), {0});
        element->SetForwardAxis({0, 0, 1});
        element->SetCleaningPositionPlacement(ESeatPlacementCleaningPosition::Zero);
        return element;
    }

    void AddSeatDamage(Engine::GameObject& seatObject)
    {
        auto* go = &seatObject;
        auto* spot = Create("Damage", go->transform());
        spot->transform()->SetLocalPosition(Engine::Vector3::zero());
        // Turns the spot's up axis to -Z, out of the seat's face and towards the camera.
        spot->transform()->SetRotation(Engine::Quaternion::FromToRotation(Engine::Vector3::up(), Engine::Vector3::back()));
        auto* decal = spot->AddComponent<Engine::DecalPainter>();
        decal->Scale = {0.2f, 0.2f, 0.2f};
        spot->AddComponent<CarSeatDamage>()->SetPaintDecal(decal);
    }

    CarInteriorGenericElement* AddDashboard()
    {
        auto* go = Quad("Dashboard", {0.0f, 0.55f, Depth}, 0.6f);
        auto* element = go->AddComponent<CarInteriorGenericElement>();
        element->SetMeshRenderer(go->GetComponent<Engine::MeshRenderer>(), {0});
        // The dashboard is cleaned where it stands, so it brings its own view, while the mat and
        // the seat are cleaned under the garage's and rigs' cameras.
        element->SetVirtualCamera(Create("DashboardView", root->transform())->AddComponent<Engine::VirtualCamera>());
        return element;
    }

    CarInteriorDirtParticles* AddDirtPlace()
    {
        auto* floor = Create("Floor", root->transform());
        // The box is 0.1 thick, so its top lies at -1.2 + 0.05 = -1.15. The place below stands at
        // -0.8, which is 0.35 above that top; the vacuum test aims its strokes using this offset,
        // so change the two together.
        floor->transform()->SetPosition({0.0f, -1.2f, Depth});
        floor->AddComponent<Engine::BoxCollider>()->size = {3.0f, 0.1f, 2.0f};
        floor->SetLayer(AppConstants::CarInteriorLayerIndex);
        auto* go = Create("Footwell", root->transform());
        go->transform()->SetPosition({0.0f, -0.8f, Depth - 0.3f});
        auto* element = go->AddComponent<CarInteriorDirtParticles>();
        element->SetMeshes(Content::InteriorElementsBuilder::DirtMeshes());
        element->SetMaterials({std::make_shared<Engine::Material>(Engine::ShaderLibrary::Particles)});
        element->SetEmitterSize({0.3f, 0.05f, 0.3f});
        element->SetVirtualCamera(Create("FootwellView", root->transform())->AddComponent<Engine::VirtualCamera>());
        return element;
    }

    // The points of interest sit on the same object as the camera, which is how the hints test
    // finds them from the rig's current camera.
    Engine::Ref<Engine::VirtualCamera> View(const std::string& name, std::vector<Engine::Transform*> visible)
    {
        auto* go = Create(name, root->transform());
        auto* view = go->AddComponent<Engine::VirtualCamera>();
        view->SetPriority(-1);
        auto* points = go->AddComponent<Cars::CarCameraPointsOfInteresest>();
        for (Engine::Transform* t : visible) points->VisibleObjects.emplace_back(t);
        return view;
    }
};

} // namespace InteriorStageTesting
