/*
 * Builds a scene in which detailing stages can run against real paint masks and scripted finger
 * strokes. The fixture's constructor assembles cameras, car and tools and binds what stages need
 * into one container, from which MakeStage injects a stage and hands it the car. Strokes from
 * SweepPanel are aimed at the panel, and the body measures its masks afresh on each ratio request,
 * so a test sees painting in the next reading. On-screen coverage is not measured: the test
 * announces it through the calculator. The body also logs most of the calls it receives, so tests
 * can check their order.
 */
#pragma once
// A small detailing scene for the stage tests: a main camera looking along +Z at a car whose
// one body panel carries real foam and dirt masks (measured at once, texel by texel), the two
// exterior camera rigs under a cameras manager, an on-screen coverage stand-in the test calls,
// the shipped tool controllers and tool models, and a scripted finger.
#include "car/Car.h"
#include "car/coverage/IMasksRatioOnScreenCalculator.h"
#include "car/elements/ICarExteriorElement.h"
#include "car/elements/IFoamable.h"
#include "content/tools/ToolControllerTemplates.h"
#include "content/tools/ToolModelTemplates.h"
#include "core/AppConstants.h"
#include "core/cameras/CamerasManager.h"
#include "core/cameras/DetailingCameraController.h"
#include "core/cameras/VirtualCameraDetailingFoam.h"
#include "core/cameras/VirtualCameraDetailingPressureWasher.h"
#include "core/input/InputManager.h"
#include "core/signals/DetailingSignals.h"
#include "core/signals/GameSignals.h"
#include "detailing/stages/DetailingSkipController.h"
#include "detailing/tools/GenericPaintMasksDetailingTool.h"
#include "detailing/tools/ToolsManager.h"
#include "detailing/tools/ToolsSkinsManager.h"
#include "detailing/tools/ToolsSkinsRegistry.h"
#include "engine/assets/Assets.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/TypeName.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "engine/input/InputScript.h"
#include "engine/paint/PaintableMesh.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/signals/SignalBus.h"
#include "tests/detailing/StageRig.h"
#include "tests/engine/paint/PaintFixtures.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/MemoryPersistentManager.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace StageTesting {

using namespace Cars::CarElements;
using Core::AppConstants;

// Share of a mask's texels whose channel is set.
inline float Share(const Engine::PaintableTexture& mask, int channel)
{
    // Channel 0 reads red and any other number reads green. A texel counts from 64 of 255 upwards,
    // so faint paint is ignored: 100 of 400 texels at 64 or more give 0.25. A mask without texels
    // gives 0 instead of dividing by zero.
    const auto& px = mask.current()->GetPixels32();
    int set = 0;
    for (const auto& p : px) {
        const std::uint8_t value = channel == 0 ? p.r : p.g;
        if (value >= 64) ++set;
    }
    return px.empty() ? 0.0f : static_cast<float>(set) / static_cast<float>(px.size());
}

// Writes one channel of all texels and leaves the others alone, which lets dirt and droplets share
// a texture: clearing red does not dry the green.
inline void SetChannel(Engine::PaintableTexture& mask, int channel, std::uint8_t value)
{
    for (auto& p : mask.BeginPaint(false)) (channel == 0 ? p.r : p.g) = value;
    mask.EndPaint(false);
}

// One painted panel of the body with its foam layer: dirty and dry to begin with.
class PaintedBody : public Engine::Component, public ICarExteriorElement, public IFoamable {
public:
    // Both masks must be set before a measurement is switched on or a remove or add method is
    // called, since those use the pointers directly; BuildCar fills them in. Dirt holds dirt in
    // red and droplets in green, Foam holds foam in red.
    Engine::PaintableTexture* Dirt = nullptr;
    Engine::PaintableTexture* Foam = nullptr;
    bool DirtOn = false, DropletsOn = false, FoamOn = false;
    // Switches and removals in the order they arrived. Foam calculation switches and ratio
    // requests leave no entry.
    std::vector<std::string> Calls;

    void SetExteriorDirtCalculations(bool active) override { DirtOn = active; Calls.push_back(active ? "dirt on" : "dirt off"); }
    // Reports the cleaned share, not the dirt left: 0 while all texels are dirty, 0.75 when a
    // quarter still are. While measuring is off it gives -1 with a zero last field, and the mask
    // is not read.
    CarExteriorRatioInfo GetDirtRatio() override { return {DirtOn ? 1.0f - Share(*Dirt, 0) : -1.0f, 1, DirtOn ? 1 : 0}; }
    void RemoveDirtExterior() override { SetChannel(*Dirt, 0, 0); Calls.push_back("remove dirt"); }
    void SetWaterDropletsCalculations(bool active) override { DropletsOn = active; Calls.push_back(active ? "drops on" : "drops off"); }
    // Runs the other way from the dirt ratio: this is the share still wet, so it falls to 0 as the
    // panel dries.
    CarExteriorRatioInfo GetWaterDropletsRatio() override { return {DropletsOn ? Share(*Dirt, 1) : -1.0f, 1, DropletsOn ? 1 : 0}; }
    void RemoveWaterDroplets() override { SetChannel(*Dirt, 1, 0); Calls.push_back("remove drops"); }
    void AddWaterDroplets() override { SetChannel(*Dirt, 1, 255); Calls.push_back("add drops"); }
    void SetDropletsVisibility(bool) override {}
    void SetCarPaintColor(const Engine::Color&) override {}

    bool ExcludeFromRatioContribution() const override { return false; }
    void SetFoamCalculations(bool active) override { FoamOn = active; }
    // The share covered by foam, rising from 0 to 1 as it is applied; -1 means measuring is off,
    // which differs from no foam at all.
    float GetFoamRatio() override { return FoamOn ? Share(*Foam, 0) : -1.0f; }
    void RemoveAllFoam() override { SetChannel(*Foam, 0, 0); Calls.push_back("remove foam"); }
};

// The on-screen calculator as the stages see it: the test announces the ratios.
class ScreenCalculator final : public Cars::Coverage::IMasksRatioOnScreenCalculator {
public:
    Engine::Event<float>& OnCalculated() override { return _onCalculated; }
    void Register(IScreenMaskCalculatorProvider*) override {}
    void UnRegister(IScreenMaskCalculatorProvider*) override {}
    void Announce(float ratio) { _onCalculated(ratio); }
    // Lets a test check that a stage subscribes and later lets go of the event.
    int Listeners() const { return _onCalculated.Count(); }

private:
    Engine::Event<float> _onCalculated;
};

// Member functions run in a fixed order in the constructor: signals, then cameras, then the car,
// then bindings and tools. A new dependency of the stages must be bound there, before a test calls
// MakeStage.
class StageFixture : public DetailingTesting::StageRig<Engine::Testing::FrameDriver> {
protected:
    static constexpr int ViewCount = 4;
    // The panel's extent in world units, shared by the mesh, its collider and the sweep, so a
    // change here moves all three together.
    static constexpr float PanelHalfWidth = 1.4f;
    static constexpr float PanelBottom = -2.0f;
    static constexpr float PanelTop = 0.6f;
    static constexpr float PanelZ = 5.0f;

    StageFixture()
    {
        DeclareSignals();
        AddCameraFingerAndSkins();

        // Created inactive so both rigs are already children when the manager's object is switched
        // on.
        Engine::GameObject* camerasObject = Create("Cameras", nullptr, false);
        Create("FoamRig", camerasObject->transform())->AddComponent<Cameras::VirtualCameraDetailingFoam>();
        Create("WasherRig", camerasObject->transform())->AddComponent<Cameras::VirtualCameraDetailingPressureWasher>();
        cameras = camerasObject->AddComponent<Cameras::CamerasManager>();
        camerasObject->SetActive(true);

        BuildCar();

        BindCameraFingerAndSkins(container);
        container.BindInstance(*cameras);
        container.Bind<Cars::Coverage::IMasksRatioOnScreenCalculator>().FromInstance(screen);
        AddTools(container);
        skip = Create("Skip")->AddComponent<Detailing::DetailingSkipController>();
        container.BindInstance(*skip);
        // Has to follow AddTools, because it looks the painters up in the tools manager.
        WidenPainters();
    }

    // A stage object under a parent, injected like the detailing state's children.
    template <typename TStage>
    TStage* MakeStage()
    {
        Engine::GameObject* object = Create(Engine::TypeName<TStage>());
        auto* stage = object->AddComponent<TStage>();
        // Injection comes before the car is assigned, so a stage cannot count on TargetCar while
        // it is being injected.
        stage->Inject(container);
        stage->TargetCar = car;
        return stage;
    }

    // Rows of strokes across the whole panel, the finger held down for each row, from `start`
    // on; answers when the last row ends.
    double SweepPanel(double start, double rowSeconds = 0.4)
    {
        // Rows start at -1.9 and climb by 0.3 to 0.5, nine in all. With the default 0.4 seconds
        // plus a 0.1 gap that lifts the finger between rows, the result is start + 4.5, including
        // the gap after the last row, so it can serve as the start of another sweep.
        double at = start;
        for (float y = PanelBottom + 0.1f; y <= PanelTop; y += 0.3f) {
            script->Drag(FingerFor({-PanelHalfWidth, y, PanelZ}), FingerFor({PanelHalfWidth, y, PanelZ}), at, rowSeconds);
            at += rowSeconds + 0.1;
        }
        return at;
    }

    Engine::DiContainer container;
    ScreenCalculator screen;
    Cameras::CamerasManager* cameras = nullptr;
    Detailing::DetailingSkipController* skip = nullptr;
    Cars::Car* car = nullptr;
    PaintedBody* body = nullptr;
    Engine::GameObject* foil = nullptr;

private:
    void DeclareSignals()
    {
        bus.DeclareSignal<Core::Signals::ChangeDetailingCameraViewSignal>();
        bus.DeclareSignal<Core::Signals::ToolSkinSelected>();
        bus.DeclareSignal<Core::Signals::ToolSkinUnlockedSignal>();
        bus.DeclareSignal<Core::Signals::ToolSkinsBundleUnlockedSignal>();
        bus.DeclareSignal<Detailing::Signals::FoamAppliedSignal>();
        bus.DeclareSignal<Detailing::Signals::ExteriorWashedSignal>();
        bus.DeclareSignal<Detailing::Signals::ExteriorWipedSignal>();
    }

    void BuildCar()
    {
        // Kept inactive until the panel, foil and camera lists are in place, so the car does not
        // come alive half built.
        Engine::GameObject* root = Create("Car", nullptr, false);
        // The panel 5 m ahead, in the lower middle of the view, its masks over the whole texture.
        std::vector<Engine::Vector3> pos;
        std::vector<Engine::Vector2> uv;
        std::vector<uint32_t> tri;
        Engine::PaintTest::AddQuad(pos, uv, tri, -PanelHalfWidth, PanelHalfWidth, PanelBottom, PanelTop, 0, 1, 0, 1);
        Engine::PaintableMesh* panel = Engine::PaintTest::MakePaintable("Body", Engine::PaintTest::MakeMesh(pos, uv, tri));
        panel->transform()->SetParent(root->transform());
        panel->transform()->SetPosition({0, 0, PanelZ});
        body = panel->gameObject()->AddComponent<PaintedBody>();
        // Full red and no green means completely dirty and dry, so the dirt ratio starts at 0 once
        // measuring is on. The foam mask below starts black, with no foam.
        body->Dirt = Engine::PaintTest::AddMask(*panel, AppConstants::PaintableGroupCarBodyMask, 64, Engine::Color(1, 0, 0, 1));
        body->Foam = Engine::PaintTest::AddMask(*panel, AppConstants::PaintableGroupCarBodyFoamMask, 64, Engine::Color(0, 0, 0, 1), "FoamMask");
        auto* collider = panel->gameObject()->AddComponent<Engine::BoxCollider>();
        // Matches the quad: 2.8 wide and 2.6 high, centred at y = -0.7, since the panel runs from
        // -2 to 0.6 and not evenly about its origin.
        collider->size = {2 * PanelHalfWidth, PanelTop - PanelBottom, 0.01f};
        collider->center = {0, (PanelTop + PanelBottom) / 2, 0};
        panel->gameObject()->SetLayer(AppConstants::CarColliderLayerIndex);
        panel->Activate();

        foil = Create("Foil", root->transform());
        car = root->AddComponent<Cars::Car>();
        car->SetProtectionFoil(foil->transform());
        Cars::Car::CameraList views;
        for (int i = 0; i < ViewCount; ++i) {
            Engine::GameObject* view = Create("View" + std::to_string(i), root->transform());
            // Four views a quarter turn apart: 0, 90, 180 and 270 degrees.
            const float angle = 90.0f * static_cast<float>(i);
            view->transform()->SetRotation(Engine::Quaternion::Euler(0, angle, 0));
            views.emplace_back(view->AddComponent<Engine::VirtualCamera>());
            view->AddComponent<Cameras::DetailingCameraController>();
        }
        // Foam and washer get the same list, so a given view index means the same camera in both.
        car->SetFoamCameras(views);
        car->SetPressureWasherCameras(views);
        root->SetActive(true);
    }

    // A wide brush so a few rows cover the panel.
    void WidenPainters()
    {
        using Detailing::Tools::EToolController;
        // Only these three controllers are changed. One that is absent or is not a mask painter
        // comes back null and is skipped. The radius exceeds the 0.3 between sweep rows, so
        // neighbouring strokes overlap.
        for (EToolController c : {EToolController::ExteriorFoamEmitter, EToolController::ExteriorPressureWasher,
                                  EToolController::ExteriorWaterCloth})
            if (auto* tool = tools->Get<Detailing::Tools::GenericPaintMasksDetailingTool>(c)) tool->SetPaintRadius(0.45f);
    }
};

} // namespace StageTesting
