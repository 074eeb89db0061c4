#pragma once
// A car body panel 3 m in front of a fixed main camera looking along +Z, with the services its
// elements and the paintwork stages take: hard-dirt patches on the panel, scratch spots on it,
// the element camera under a cameras manager, the shipped tool controllers and models, and a
// scripted finger. The main camera does not follow the element camera: touches are laid out
// from where things show through the main camera.
#include "car/elements/CarExteriorBody.h"
#include "car/elements/CarHardDirt.h"
#include "car/elements/CarPaintScratch.h"
#include "content/cars/CarElementMaterials.h"
#include "content/tools/ToolControllerTemplates.h"
#include "content/tools/ToolEffects.h"
#include "content/tools/ToolModelTemplates.h"
#include "content/ui/CatalogueArt.h"
#include "core/cameras/CamerasManager.h"
#include "core/cameras/VirtualCameraCleaningCarElement.h"
#include "core/catalogues/ScratchTexturesCollection.h"
#include "core/input/InputManager.h"
#include "core/signals/DetailingSignals.h"
#include "core/signals/GameSignals.h"
#include "detailing/stages/ADetailingState.h"
#include "detailing/tools/ToolsManager.h"
#include "detailing/tools/ToolsSkinsManager.h"
#include "detailing/tools/ToolsSkinsRegistry.h"
#include "engine/assets/Assets.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"
#include "engine/input/InputScript.h"
#include "engine/paint/DecalPainter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/signals/SignalBus.h"
#include "tests/car/elements/ElementsFixture.h"
#include "tests/detailing/StageRig.h"
#include "tests/support/MemoryPersistentManager.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace PaintworkStageTesting {

using namespace Cars::CarElements;
using Core::AppConstants;
using Engine::Vector3;

class PaintworkStageFixture : public DetailingTesting::StageRig<ElementsTesting::ElementsFixture> {
protected:
    static constexpr float Depth = 3.0f;

    PaintworkStageFixture()
    {
        playFrames = 2400;
        DeclareSignals();
        AddCameraFingerAndSkins();
        BindCameraFingerAndSkins(container);

        Engine::GameObject* rigs = Create("Rigs", nullptr, false);
        elementCamera = Create("Element", rigs->transform())->AddComponent<Cameras::VirtualCameraCleaningCarElement>();
        elementCamera->SetVirtualCamera(Create("ElementView", rigs->transform())->AddComponent<Engine::VirtualCamera>());
        cameras = rigs->AddComponent<Cameras::CamerasManager>();
        rigs->SetActive(true);
        container.BindInstance(*cameras);

        AddTools(container);
    }

    void BindCarExtras(Engine::DiContainer& c) override
    {
        c.BindInstance(Content::CarElementMaterials::HardDirtMaterial()).WithId(Core::EInjectedAssetId::HardDirtMaterial);
        c.BindInstance(std::make_shared<Core::Catalogues::ScratchTexturesCollection>(Content::CatalogueArt::ScratchTextures()));
    }

    // The body panel: 2 m square facing the camera, on the car's collider layer.
    CarExteriorBody* AddPanel()
    {
        auto* go = MeshObject("Panel", ElementsTesting::QuadRow(1, 1.0f));
        go->transform()->SetPosition({0.0f, 0.0f, Depth});
        go->transform()->SetLocalScale({2.0f, 2.0f, 1.0f});
        go->AddComponent<Engine::MeshCollider>()->SetSharedMesh(ElementsTesting::QuadRow(1, 1.0f));
        go->SetLayer(AppConstants::CarColliderLayerIndex);
        auto* body = go->AddComponent<CarExteriorBody>();
        body->GetMeshComponents();
        CarExteriorBody::MeshElementInfo entry;
        entry.ScratchesUVChannel = Engine::PaintableUv::Second;
        body->SetElements({entry});
        body->SetCarBody(std::make_shared<Engine::Material>(Content::CarPaintShader::Name));
        body->SetPaintSphere(sharedPainter);
        return body;
    }

    // A patch of mud a little in front of the panel at (x, y).
    CarHardDirt* AddPatch(const std::string& name, float x, float y)
    {
        auto* go = MeshObject(name, Engine::PrimitiveMeshes::Cube(1.0f));
        go->transform()->SetPosition({x, y, Depth - 0.05f});
        go->transform()->SetLocalScale({0.3f, 0.3f, 0.05f});
        go->AddComponent<Engine::BoxCollider>();
        go->SetLayer(AppConstants::HardDirtLayerIndex);
        auto* patch = go->AddComponent<CarHardDirt>();
        patch->SetMeshRenderer(go->GetComponent<Engine::MeshRenderer>());
        patch->SetCameraOffset({0.0f, 0.0f, -1.0f});
        patch->SetCompletedEffect(Content::Tools::ToolEffects::Sparkle(go->transform()));
        return patch;
    }

    template <typename TStage>
    TStage* MakeStage()
    {
        auto* stage = Create(Engine::TypeName<TStage>())->template AddComponent<TStage>();
        stage->Inject(container);
        stage->TargetCar = car;
        stage->TargetGameJob = job;
        return stage;
    }

    // Plays until the scripted touches laid so far have all ended.
    void PlayTouches(Detailing::DetailingStates::ADetailingState& stage, double until)
    {
        while (Engine::Time::time() < until)
            Frame(stage);
    }

    // Back-and-forth strokes of the finger across a square of `half` around a world point;
    // answers when the last one ends.
    double Scrub(const Vector3& centre, float half, int strokes = 4, double strokeSeconds = 0.5)
    {
        double at = Engine::Time::time() + 0.05;
        for (int i = 0; i < strokes; ++i) {
            const float dy = half * (static_cast<float>(i % 3) - 1.0f) * 0.5f;
            Vector3 from = centre + Vector3(-half, dy, 0), to = centre + Vector3(half, dy, 0);
            if (i % 2 == 1)
                std::swap(from, to);
            script->Drag(FingerFor(from), FingerFor(to), at, strokeSeconds);
            at += strokeSeconds + 0.05;
        }
        return at;
    }

    Cameras::CamerasManager* cameras = nullptr;
    Cameras::VirtualCameraCleaningCarElement* elementCamera = nullptr;

private:
    void DeclareSignals()
    {
        bus.DeclareSignal<Core::Signals::ToolSkinSelected>();
        bus.DeclareSignal<Core::Signals::ToolSkinUnlockedSignal>();
        bus.DeclareSignal<Core::Signals::ToolSkinsBundleUnlockedSignal>();
        bus.DeclareSignal<Detailing::Signals::HardDirtRemovedSignal>();
        bus.DeclareSignal<Detailing::Signals::ScratchRemovedSignal>();
    }
};

} // namespace PaintworkStageTesting
