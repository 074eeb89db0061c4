#pragma once
// A small car front for the glass stage tests, in the interior stages' rig (fixed main camera
// looking along +Z, tools, continue button, hold ring, scripted finger): a body panel with two
// lamps (the left one with a connected lamp), a side mirror and two window panes before it,
// real elements with their masks measured by the CPU calculator, framed by the element camera.
#include "car/elements/CarLight.h"
#include "car/elements/CarMirror.h"
#include "car/elements/CarWindow.h"
#include "core/cameras/VirtualCameraCleaningCarElement.h"
#include "detailing/tools/WindowSpray.h"
#include "tests/car/coverage/CoverageFixture.h"
#include "tests/detailing/stages/InteriorStageFixture.h"

#include <vector>

namespace GlassStageTesting {

using namespace Cars::CarElements;
using Core::AppConstants;

class GlassStageFixture : public InteriorStageTesting::InteriorStageFixture {
protected:
    GlassStageFixture()
    {
        using namespace Detailing::Signals;
        bus.DeclareSignal<CarLightCleanedSignal>();
        bus.DeclareSignal<CarMirrorCleanedSignal>();
        bus.DeclareSignal<WindowCleanedSignal>();
        bus.DeclareSignal<WindowReplacedSignal>();
        elementCamera = cameras->GetComponentInChildren<Cameras::VirtualCameraCleaningCarElement>();
    }

    // The car with every glass element, set up for the job; `cracked` windows carry a crack decal.
    void BuildGlassCar(std::vector<int> cracked = {})
    {
        root = Create("Car", nullptr, false);
        car = root->AddComponent<Cars::Car>();
        auto* body = Create("Body", root->transform());
        body->transform()->SetPosition({0.0f, 0.0f, Depth + 0.5f});
        body->AddComponent<Engine::BoxCollider>()->size = {4.0f, 3.0f, 0.02f};
        body->SetLayer(AppConstants::CarColliderLayerIndex);

        lamp = AddLamp("HeadLight_L", {-0.9f, 0.6f, Depth});
        connectedLamp = AddLamp("FogLight_L", {-0.45f, 0.6f, Depth});
        lamp->SetConnectedLights({connectedLamp});
        otherLamp = AddLamp("HeadLight_R", {0.9f, 0.6f, Depth});
        mirror = AddMirror({0.0f, -0.65f, Depth});
        windows = {AddWindow("Windscreen", {-0.6f, 0.0f, Depth}), AddWindow("SideWindow_FL", {0.6f, 0.0f, Depth})};
        for (int index : cracked) {
            auto* decal = Create("CrackDecal", windows[static_cast<std::size_t>(index)]->transform());
            windows[static_cast<std::size_t>(index)]->SetCrackDecals({decal});
        }

        Engine::DiContainer carContainer(&container);
        carContainer.BindInstance(*car);
        for (Core::EInjectedAssetId id : {Core::EInjectedAssetId::CarLightMaterial, Core::EInjectedAssetId::CarMirrorMaterial,
                                          Core::EInjectedAssetId::CarWindowMaterial})
            carContainer.BindInstance(glassMaterial).WithId(id);
        carContainer.Start();
        carContainer.InjectGameObject(*root);
        root->SetActive(true);
        car->SetGameJob(job);
        car->Initialize();
        ASSERT_TRUE(RunUntil([&] { return car->Ready(); }, 600));
        // Wide window tools, so a tap or two covers a pane.
        if (auto* cloth = tools->Get<Detailing::Tools::GenericPaintMasksDetailingTool>(Detailing::Tools::EToolController::WindowCloth))
            cloth->SetPaintRadius(0.6f);
        if (auto* spray = tools->Get<Detailing::Tools::WindowSpray>(Detailing::Tools::EToolController::WindowSpray))
            spray->_paintSphere->SetRadius(0.6f);
    }

    void PlayFor(Detailing::DetailingStates::ADetailingState& stage, double seconds)
    {
        const double end = Engine::Time::time() + seconds;
        while (Engine::Time::time() < end)
            Frame(stage);
    }
    static Engine::Vector3 CentreOf(const ICarElementCameraTarget& element) { return element.Transform()->position(); }
    // A tap aimed at the point, `delay` seconds from now.
    void TapOn(const Engine::Vector3& world, double delay = 0.05) { script->Tap(Engine::Time::time() + delay, FingerFor(world)); }
    // Quick strokes back and forth across `half` either side of a point, as a rubbing tool aims.
    void Rub(const Engine::Vector3& centre, float half, int strokes)
    {
        double at = Engine::Time::time() + 0.05;
        for (int i = 0; i < strokes; ++i) {
            const float sign = i % 2 == 0 ? 1.0f : -1.0f;
            script->Drag(FingerFor(centre + Engine::Vector3(-half * sign, 0, 0)), FingerFor(centre + Engine::Vector3(half * sign, 0, 0)),
                         at, 0.3);
            at += 0.35;
        }
    }

    std::shared_ptr<Engine::Material> glassMaterial = std::make_shared<Engine::Material>(Engine::ShaderLibrary::Lit);
    Cameras::VirtualCameraCleaningCarElement* elementCamera = nullptr;
    CarLight* lamp = nullptr;
    CarLight* connectedLamp = nullptr;
    CarLight* otherLamp = nullptr;
    CarMirror* mirror = nullptr;
    std::vector<CarWindow*> windows;

private:
    Engine::GameObject* Piece(const std::string& name, const Engine::Vector3& at, const Engine::Vector3& size, int layer,
                              std::shared_ptr<Engine::Mesh> mesh)
    {
        auto* go = Create(name, root->transform());
        go->transform()->SetPosition(at);
        go->transform()->SetLocalScale(size);
        go->AddComponent<Engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
        go->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<Engine::Material>(Engine::ShaderLibrary::Lit));
        go->AddComponent<Engine::BoxCollider>()->size = {1.0f, 1.0f, 0.02f};
        go->SetLayer(layer);
        return go;
    }

    CarLight* AddLamp(const std::string& name, const Engine::Vector3& at)
    {
        auto* go = Piece(name, at, {0.3f, 0.25f, 1.0f}, AppConstants::CarColliderLayerIndex, ElementsTesting::QuadRow(1, 1.0f));
        auto* light = go->AddComponent<CarLight>();
        light->SetMeshRenderer(go->GetComponent<Engine::MeshRenderer>(), 0);
        light->SetCameraOffset({0, 0, -1.2f});
        return light;
    }

    CarMirror* AddMirror(const Engine::Vector3& at)
    {
        auto* go = Piece("Mirror_L", at, {0.3f, 0.2f, 1.0f}, AppConstants::CarColliderLayerIndex, ElementsTesting::QuadRow(1, 1.0f));
        auto* element = go->AddComponent<CarMirror>();
        element->SetMeshRenderer(go->GetComponent<Engine::MeshRenderer>(), 0);
        element->SetCameraOffset({0, 0, -1.0f});
        return element;
    }

    CarWindow* AddWindow(const std::string& name, const Engine::Vector3& at)
    {
        auto* go = Piece(name, at, {0.8f, 0.45f, 1.0f}, AppConstants::CarWindowLayerIndex, CoverageTesting::PartialQuad(1.0f));
        auto* window = go->AddComponent<CarWindow>();
        window->SetMeshRenderer(go->GetComponent<Engine::MeshRenderer>(), 0);
        window->SetCameraOffset({0, 0, -1.5f});
        return window;
    }
};

} // namespace GlassStageTesting
