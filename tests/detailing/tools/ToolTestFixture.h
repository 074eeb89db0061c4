/*
 * The fixture's constructor builds the scene in a fixed order: signals and model templates first,
 * then camera, input and skins manager, and last the container bindings and the tools manager that
 * uses them. A test then sets the finger with Press, Hold or Lift, steps a frame, and looks at
 * what the tools did to the scene. The constructor binds instances but does not call Start on the
 * container.
 */
#pragma once
// A small detailing scene for tool tests: a camera at the origin looking along +Z, a scripted
// finger, a one-skin-per-kind skins manager whose models are bare visuals, and a DI container
// that builds tools from templates.
#include "core/input/ITouchSource.h"
#include "core/input/InputManager.h"
#include "core/signals/GameSignals.h"
#include "detailing/tools/ADetailingToolVisuals.h"
#include "detailing/tools/ToolsManager.h"
#include "detailing/tools/ToolsSkinsManager.h"
#include "detailing/tools/ToolsSkinsRegistry.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/signals/SignalBus.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/MemoryPersistentManager.h"

#include <vector>

namespace ToolTesting {

using namespace Detailing::Tools;
using Core::UserInput::ETouchPhase;
using Core::UserInput::TouchInfo;

// Touches is the whole state and stays as it is from frame to frame until a test changes it.
// GetTouch does not check its index, which must lie between 0 and TouchCount() - 1.
class ScriptedFinger final : public Core::UserInput::ITouchSource {
public:
    int TouchCount() const override { return static_cast<int>(Touches.size()); }
    TouchInfo GetTouch(int index) const override { return Touches[static_cast<size_t>(index)]; }
    std::vector<TouchInfo> Touches;
};

inline ToolsSkinsRegistry::Settings OneSkinPerKind()
{
    ToolsSkinsRegistry::Settings settings;
    for (int i = 0; i < DetailingToolCount; ++i) {
        ToolSkinDefinition skin;
        skin.Tool = static_cast<EDetailingTool>(i);
        skin.Id = "skin_" + ToString(skin.Tool);
        skin.VisualsAsset = "test/tools/" + ToString(skin.Tool);
        settings.DefaultSkins.push_back(skin.Id);
        settings.Skins.push_back(skin);
    }
    // A second brush that shares the first one's model and is not a default, so a test can change
    // the selected skin without needing another template.
    ToolSkinDefinition second;
    second.Tool = EDetailingTool::Brush;
    second.Id = "skin_Brush_2";
    second.VisualsAsset = "test/tools/Brush";
    settings.Skins.push_back(second);
    return settings;
}

class ToolFixture : public Engine::Testing::FrameDriver {
protected:
    ToolFixture()
    {
        // Declared before the skins manager is initialised, because Initialize already sends
        // bundle signals on this bus.
        bus.DeclareSignal<Core::Signals::ToolSkinSelected>();
        bus.DeclareSignal<Core::Signals::ToolSkinUnlockedSignal>();
        bus.DeclareSignal<Core::Signals::ToolSkinsBundleUnlockedSignal>();
        // The addresses must match the VisualsAsset strings in OneSkinPerKind, or the skins would
        // point at no model. Each build adds to modelsBuilt, so a test can tell a new model from a
        // reused one.
        for (int i = 0; i < DetailingToolCount; ++i)
            Engine::Assets::Of(world()).catalogue().AddTemplate(
                "test/tools/" + ToString(static_cast<EDetailingTool>(i)), Engine::Template([this](Engine::Transform* parent) {
                    auto* go = Engine::GameObject::Create("Model", parent);
                    go->AddComponent<ADetailingToolVisuals>();
                    ++modelsBuilt;
                    return go;
                }));

        auto* cameraObject = Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<Engine::Camera>();

        input = Create("Input")->AddComponent<Core::UserInput::InputManager>();
        input->SetTouchSource(&finger);
        // The source is read when the manager wakes, which already happened: wake it again.
        input->Awake();

        skins = Create("ToolsSkins")->AddComponent<ToolsSkinsManager>();
        // The null is the jobs system, so no job can override the selected skins in these tests.
        skins->Construct(persistent, nullptr, registry, bus);
        skins->Initialize();

        container.BindInstance(*camera);
        container.BindInstance(*input);
        container.BindInstance(*skins);
        container.BindInstance(bus);
        manager = Create("ToolsManager")->AddComponent<ToolsManager>();
        manager->SetContainer(container);
    }

    // A pixel position of the screen from viewport units.
    Engine::Vector2 Screen(float x, float y) const
    {
        const Engine::Vector3 p = camera->ViewportToScreenPoint({x, y, 0.0f});
        return {p.x, p.y};
    }
    // The finger down this frame at a viewport point, then held there, or moved.
    void Press(float x, float y) { finger.Touches = {{Screen(x, y), {}, ETouchPhase::Began}}; }
    // Reports Moved even when the point is unchanged. Call it, or Lift, after the frame of a
    // Press; otherwise Touches still holds Began and the next frame reads a second press.
    void Hold(float x, float y) { finger.Touches = {{Screen(x, y), {}, ETouchPhase::Moved}}; }
    void Lift() { finger.Touches.clear(); }

    // A box collider of the given size centred at `center`, on `layer`.
    Engine::GameObject* Box(const std::string& name, Engine::Vector3 center, Engine::Vector3 size, int layer = 0)
    {
        auto* go = Create(name);
        go->transform()->SetPosition(center);
        go->AddComponent<Engine::BoxCollider>()->size = size;
        go->SetLayer(layer);
        return go;
    }

    Engine::Testing::MemoryPersistentManager persistent;
    Engine::SignalBus bus;
    ToolsSkinsRegistry registry{OneSkinPerKind()};
    ScriptedFinger finger;
    Engine::DiContainer container;
    // These four point to components on objects of the scene; the fixture does not delete them.
    Engine::Camera* camera = nullptr;
    Core::UserInput::InputManager* input = nullptr;
    ToolsSkinsManager* skins = nullptr;
    ToolsManager* manager = nullptr;
    int modelsBuilt = 0;
};

} // namespace ToolTesting
