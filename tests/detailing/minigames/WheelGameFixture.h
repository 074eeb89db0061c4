/*
 * Builds the scene the wheel games are tested in and turns hole numbers into touches. The
 * constructor fills the container in dependency order: camera, input and bus first, then the
 * tools, and the game last, since it is injected as it is instantiated. A test then starts the
 * game, queues touches with Down and Up, and steps the world so that they take effect. FakeRim
 * supplies the holes and keeps plain dirt and wetness numbers in place of a real wheel.
 */
#pragma once
// A rim with four holes in front of a fixed main camera, the wheel tool controllers, the
// rim-holes game from its template with its own canvas, the UI event system and a scripted
// finger (or several).
#include "car/elements/ICarWheelRim.h"
#include "content/tools/WheelGameTemplates.h"
#include "content/tools/WheelToolTemplates.h"
#include "core/input/InputManager.h"
#include "core/signals/GameSignals.h"
#include "detailing/minigames/RimHolesMiniGame.h"
#include "detailing/tools/ToolsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "tests/support/FrameDriver.h"

#include <vector>

namespace WheelGameTesting {

// The rim as the wheel games see it: holes, wet and dirt levels.
class FakeRim : public Engine::Component, public Cars::CarElements::ICarWheelRim {
public:
    // Plain pointers into the hierarchy, not owned here. A test may clear the list to get a rim
    // without holes.
    std::vector<Engine::Transform*> Holes;
    Detailing::Tools::FenderCleaningMiniGame* Game = nullptr;
    // Dirt starts full and wetness empty. Removal stops at 0 and added wetness at 1, so 0.9 plus
    // 0.3 gives 1.
    float Dirt = 1.0f, Wet = 0.0f;

    const std::vector<Engine::Transform*>& RimHoles() const override { return Holes; }
    Detailing::Tools::FenderCleaningMiniGame* FenderCleaningMiniGame() const override { return Game; }
    void ForceClean() override { Dirt = Wet = 0.0f; }
    float GetDirtLevel() override { return Dirt; }
    void RemoveDirt(float amount) override { Dirt = std::max(0.0f, Dirt - amount); }
    void SetMudCalculations(bool) override {}
    // Mud is left out of this fake: the ratio is a constant 0 and removing it does nothing.
    float GetMudRatio() override { return 0.0f; }
    void RemoveMud() override {}
    Engine::Transform* Transform() const override { return transform(); }
    Engine::MeshRenderer* MeshRenderer() const override { return nullptr; }
    Engine::Vector3 CameraOffset() const override { return {}; }
    Engine::Vector3 CenterOffset() const override { return {}; }
    float CameraRollAngle() const override { return 0.0f; }
    Engine::Vector3 GetWorldCenter() const override { return transform()->position(); }
    // Finishes at once, inside the call, so no frame passes between the start of the effect and
    // its callback. The callback must not be empty.
    void PlayCompleted(std::function<void()> onFinished) override { onFinished(); }
    void StopCompleted() override {}
    void AddWetness(float amount) override { Wet = std::min(1.0f, Wet + amount); }
    void RemoveWetness(float amount) override { Wet = std::max(0.0f, Wet - amount); }
    float GetWetLevel() override { return Wet; }
};

class RimHolesFixture : public Engine::Testing::FrameDriver {
protected:
    static constexpr int HoleCount = 4;

    RimHolesFixture()
    {
        // The signals are declared before the input, the tools and the game are made, so they
        // exist by the time any of those uses the bus.
        bus.DeclareSignal<Core::Signals::PanelShowSignal>();
        bus.DeclareSignal<Core::Signals::PanelHideSignal>();
        bus.DeclareSignal<Core::Signals::ToolSkinSelected>();
        auto* cameraObject = Create("Main Camera");
        cameraObject->transform()->SetPosition({0.0f, 0.0f, -3.0f});
        camera = cameraObject->AddComponent<Engine::Camera>();
        script = &Engine::InputScript::AddTo(world());
        Engine::EventSystem::Of(world());
        input = Create("Input")->AddComponent<Core::UserInput::InputManager>();

        rim = Create("Rim")->AddComponent<FakeRim>();
        for (int i = 0; i < HoleCount; ++i) {
            Engine::GameObject* hole = Create("Hole" + std::to_string(i), rim->transform());
            // The holes stand in a row at x = -0.9, -0.3, 0.3 and 0.9, far enough apart for each
            // to have its own button. They face the camera, which sits at z = -3.
            hole->transform()->SetPosition({-0.9f + 0.6f * static_cast<float>(i), 0.0f, 0.0f});
            hole->transform()->SetForward({0.0f, 0.0f, -1.0f});
            rim->Holes.push_back(hole->transform());
        }

        container.BindInstance(*camera);
        container.BindInstance(*input);
        container.BindInstance(bus);
        tools = Create("ToolsManager")->AddComponent<Detailing::Tools::ToolsManager>();
        tools->SetContainer(container);
        tools->SetTools(Content::Tools::WheelToolTemplates::All());
        // Must come before the game is instantiated, because bindings added later would be too
        // late for its injection.
        container.BindInstance(*tools);
        game = container.InstantiateWithInjection(Content::Tools::WheelGameTemplates::RimHolesMiniGameTemplate())
                   ->GetComponent<Detailing::Tools::RimHolesMiniGame>();
        // The rim is not injected; it is handed over like any caller would do, and tests set it to
        // null to check the refusal.
        game->Rim = rim;
    }

    // The screen point of a hole's button.
    Engine::Vector2 ButtonOf(int hole) const
    {
        // Projects the hole itself and does not ask the button, so it works before the buttons
        // exist and after they are gone.
        const Engine::Vector3 p = camera->WorldToScreenPoint(rim->Holes[static_cast<std::size_t>(hole)]->position());
        return {p.x, p.y};
    }
    double Now() { return world().time().unscaledTime; }
    // Only queues the touch, a millisecond after the current time. Nothing reacts until the test
    // steps the world, and several fingers queued together arrive in the same frame.
    void Down(int finger, int hole) { script->TouchAt(Now() + 0.001, finger, Engine::TouchPhase::Began, ButtonOf(hole)); }
    void Up(int finger, int hole) { script->TouchAt(Now() + 0.001, finger, Engine::TouchPhase::Ended, ButtonOf(hole)); }
    // A hole counts as left while it has a button. The answer is therefore also false before the
    // buttons are made and after StopGame empties the map, so it means "cleaned" only during a
    // game.
    bool HoleLeft(int hole) const
    {
        for (const auto& entry : game->ButtonsMap())
            if (entry.first == rim->Holes[static_cast<std::size_t>(hole)])
                return true;
        return false;
    }

    // Declared before the container, which holds a binding to it, so the container is destroyed
    // first.
    Engine::SignalBus bus;
    Engine::DiContainer container;
    Engine::Camera* camera = nullptr;
    Engine::InputScript* script = nullptr;
    Core::UserInput::InputManager* input = nullptr;
    FakeRim* rim = nullptr;
    Detailing::Tools::ToolsManager* tools = nullptr;
    Detailing::Tools::RimHolesMiniGame* game = nullptr;
};

} // namespace WheelGameTesting
