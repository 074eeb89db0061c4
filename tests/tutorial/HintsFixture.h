/*
 * Builds a small scene and a dependency container in its constructor, so that a test can start at
 * once from the resolved hints controller. The scene objects come first, then the save's two state
 * objects, then the bindings that refer to them, and a single frame runs last. Tests change the
 * saved state directly, play touches that each take one frame, and read back whether the hand
 * shows and where. The localization system is shared between tests, so it is reset on construction
 * and again on destruction.
 */
#pragma once
// The detailing hints overlay as the game builds it, injected with a scripted finger, a main
// camera at the origin looking along +Z, an in-memory save and a tutorial with one step (not
// yet done unless a test completes it). The frame is an exact binary fraction.
#include "content/tutorial/DetailingTutorialTemplate.h"
#include "core/input/InputManager.h"
#include "core/localization/LocalizationSystem.h"
#include "engine/core/Time.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/signals/SignalBus.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/MemoryPersistentManager.h"
#include "tutorial/DetailingTutorialController.h"
#include "tutorial/TutorialController.h"

namespace HintsTesting {

class HintsFixture : public Engine::Testing::FrameDriver {
protected:
    static constexpr float Frame = 1.0f / 64.0f;

    HintsFixture()
    {
        Localization::LocalizationSystem::Reset();
        world().SetFixedStep(Frame);
        auto* cameraObject = Create("Main Camera");
        cameraObject->SetTag(Engine::Camera::MainCameraTag);
        camera = cameraObject->AddComponent<Engine::Camera>();
        script = &Engine::InputScript::AddTo(world());
        input = Create("Input")->AddComponent<Core::UserInput::InputManager>();
        persistent.State->TutorialState = std::make_shared<Tutorial::TutorialState>();
        persistent.State->DetailingTutorialState = std::make_shared<Tutorial::DetailingTutorialState>();
        tutorial = Create("Tutorial")->AddComponent<Tutorial::TutorialController>();
        tutorial->SetSteps({Tutorial::TutorialStep()});

        container.Bind<Persistent::IPersistentManager>().FromInstance(persistent);
        container.BindInstance(bus);
        container.BindInstance(*camera);
        container.BindInstance(*input);
        container.BindInstance(*tutorial);
        container.Bind<Tutorial::DetailingTutorialController>().FromTemplate(Content::DetailingTutorialTemplate()).AsSingle();
        container.Start();
        // The tutorial was made with AddComponent and bound as a ready instance, so it is injected
        // by hand, once the container has started and before the hints are resolved.
        container.Inject(*tutorial);
        hints = container.Resolve<Tutorial::DetailingTutorialController>();
        Step();
    }
    ~HintsFixture() override { Localization::LocalizationSystem::Reset(); }

    // The only step has index 0, so a current step of 1 stands past the end of the list.
    void CompleteTutorial() { persistent.State->TutorialState->CurrentStep = 1; }
    // Replaces the whole list; kinds passed in an earlier call are not kept.
    void Seen(std::vector<Tutorial::ETutorial> kinds) { persistent.State->DetailingTutorialState->CompletedTutorials = std::move(kinds); }

    void Down(Engine::Vector2 at = {540.0f, 300.0f})
    {
        // One millisecond ahead puts the touch inside the next frame of 1/64 s, which Step then
        // plays.
        script->TouchAt(Engine::Time::unscaledTime() + 0.001, 0, Engine::TouchPhase::Began, at);
        Step();
    }
    void Up(Engine::Vector2 at = {540.0f, 300.0f})
    {
        script->TouchAt(Engine::Time::unscaledTime() + 0.001, 0, Engine::TouchPhase::Ended, at);
        Step();
    }
    // Adding a half before the cast rounds to the nearest frame: 0.1 s is 6.4 frames, 6.9 with the
    // half, so 6 are run.
    void Seconds(float seconds) { Step(static_cast<int>(seconds / Frame + 0.5f)); }

    bool HandShown() const
    {
        // With no current sub-controller the answer is false, and the hand is not looked at.
        const auto* sub = hints->CurrentSubController();
        return sub && sub->IsVisible() && hints->Hand()->gameObject()->activeSelf();
    }
    Engine::Vector2 HandScreen() const
    {
        const Engine::Vector3 p = hints->Hand()->position();
        return {p.x, p.y};
    }

    // The save and the bus are declared before the container, so they are destroyed after it and
    // outlive the bindings that refer to them. The raw pointers below own nothing.
    Engine::Testing::MemoryPersistentManager persistent;
    Engine::SignalBus bus;
    Engine::DiContainer container;
    Engine::Camera* camera = nullptr;
    Engine::InputScript* script = nullptr;
    Core::UserInput::InputManager* input = nullptr;
    Tutorial::TutorialController* tutorial = nullptr;
    Tutorial::DetailingTutorialController* hints = nullptr;
};

} // namespace HintsTesting
