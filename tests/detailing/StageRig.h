#pragma once
// What the detailing stage fixtures share over the driver they stand on: the tool models in the
// world's catalogue, a main camera, a scripted finger, the input manager, the tool skins and the
// shipped tool controllers, bound into the fixture's container; driving a stage frame by frame,
// aiming the finger and counting signals.
#include "content/tools/ToolControllerTemplates.h"
#include "content/tools/ToolModelTemplates.h"
#include "core/input/InputManager.h"
#include "detailing/stages/ADetailingState.h"
#include "detailing/tools/ToolsManager.h"
#include "detailing/tools/ToolsSkinsManager.h"
#include "detailing/tools/ToolsSkinsRegistry.h"
#include "engine/assets/Assets.h"
#include "engine/core/TypeName.h"
#include "engine/di/DiContainer.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/signals/SignalBus.h"
#include "tests/support/MemoryPersistentManager.h"

#include <functional>
#include <map>
#include <string>

namespace DetailingTesting {

template <typename TDriver>
class StageRig : public TDriver {
protected:
    // The tool models, the main camera, the finger, the input and the tool skins, made in that
    // order; the fixture declares its signals first.
    void AddCameraFingerAndSkins()
    {
        for (const Engine::Template& model : Content::Tools::ToolModelTemplates::All(registry))
            Engine::Assets::Of(this->world()).catalogue().AddTemplate(model.address, model);
        auto* cameraObject = this->Create("Main Camera");
        cameraObject->SetTag(Engine::Camera::MainCameraTag);
        camera = cameraObject->template AddComponent<Engine::Camera>();
        script = &Engine::InputScript::AddTo(this->world());
        input = this->Create("Input")->template AddComponent<Core::UserInput::InputManager>();
        skins = this->Create("ToolsSkins")->template AddComponent<Detailing::Tools::ToolsSkinsManager>();
        skins->Construct(persistent, nullptr, registry, bus);
        skins->Initialize();
    }
    void BindCameraFingerAndSkins(Engine::DiContainer& container)
    {
        container.BindInstance(*camera);
        container.BindInstance(*input);
        container.BindInstance(*skins);
        container.BindInstance(bus);
    }
    // The shipped tool controllers, made with the container's services.
    void AddTools(Engine::DiContainer& container)
    {
        tools = this->Create("ToolsManager")->template AddComponent<Detailing::Tools::ToolsManager>();
        tools->SetContainer(container);
        tools->SetTools(Content::Tools::ToolControllerTemplates::All());
        container.BindInstance(*tools);
    }

    // One driver frame: the world's frame, then the stage's update.
    void Frame(Detailing::DetailingStates::ADetailingState& stage, int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            this->Step();
            stage.OnUpdate();
        }
    }
    // Frames until the predicate holds; false after maxFrames (playFrames when not given).
    bool PlayUntil(Detailing::DetailingStates::ADetailingState& stage, const std::function<bool()>& done, int maxFrames = 0)
    {
        const int frames = maxFrames > 0 ? maxFrames : playFrames;
        for (int i = 0; i < frames; ++i) {
            if (done())
                return true;
            Frame(stage);
        }
        return done();
    }

    // A pixel of the screen from viewport units.
    Engine::Vector2 Screen(float x, float y) const
    {
        const Engine::Vector3 p = camera->ViewportToScreenPoint({x, y, 0.0f});
        return {p.x, p.y};
    }
    // The finger's screen point that aims at a world point (tools aim 0.15 above the finger).
    Engine::Vector2 FingerFor(const Engine::Vector3& world) const
    {
        const Engine::Vector3 v = camera->WorldToViewportPoint(world);
        return Screen(v.x, v.y - 0.15f);
    }

    // How often the signal fires from now on.
    template <typename TSignal>
    int& Fired()
    {
        int& counter = _counts[Engine::TypeName<TSignal>()];
        bus.template Subscribe<TSignal>([&counter](const TSignal&) { ++counter; });
        return counter;
    }

    Engine::Testing::MemoryPersistentManager persistent;
    Engine::SignalBus bus;
    Detailing::Tools::ToolsSkinsRegistry registry{Detailing::Tools::ToolsSkinsRegistry::Load()};
    Engine::Camera* camera = nullptr;
    Engine::InputScript* script = nullptr;
    Core::UserInput::InputManager* input = nullptr;
    Detailing::Tools::ToolsSkinsManager* skins = nullptr;
    Detailing::Tools::ToolsManager* tools = nullptr;
    // How many frames PlayUntil waits by default.
    int playFrames = 1200;

private:
    std::map<std::string, int> _counts;
};

} // namespace DetailingTesting
