/*
 * Lets panel tests see what a manager does without drawing anything. UiWorld turns each show or
 * hide signal on its bus into a line in events, in order of arrival, and tests compare that list.
 * PanelTemplate supplies panels to load, and the scripted keyboard ties a key release to one
 * frame.
 */
#pragma once
// A world with a container that holds a signal bus declaring the panel signals, and test panels.
#include "core/input/IKeyboard.h"
#include "core/signals/GameSignals.h"
#include "core/ui/APanel.h"
#include "engine/core/Time.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"
#include "tests/support/FrameDriver.h"

#include <string>
#include <vector>

namespace UiTests {

class PanelA : public UI::APanel {};
class PanelB : public UI::APanel {};
class PanelC : public UI::APanel {};
// Stands in for a template whose object carries no APanel.
class NotAPanel : public Engine::Component {};

// A keyboard whose back key is released on one chosen frame.
class ScriptedBackKey final : public Core::UserInput::IKeyboard {
public:
    bool GetKeyDown(Core::UserInput::EKeyCode) const override { return false; }
    bool GetKeyUp(Core::UserInput::EKeyCode key) const override
    {
        return key == Core::UserInput::EKeyCode::Escape && releasedFrame == Engine::Time::frameCount();
    }
    // Minus one matches no frame, so the key stays quiet until a test sets this.
    long long releasedFrame = -1;
};

template <typename T>
Engine::Template PanelTemplate(const std::string& name)
{
    return Engine::Template([name](Engine::Transform* parent) {
        // Created inactive, so loading a panel does not yet show it.
        auto* root = Engine::GameObject::Create(name, parent, false);
        root->AddComponent<T>();
        return root;
    });
}

class UiWorld : public Engine::Testing::FrameDriver {
protected:
    UiWorld()
    {
        // The binding must come first, since bus() resolves it. As a single instance, the bus
        // subscribed to here is the one injected into the manager.
        container.Bind<Engine::SignalBus>().AsSingle();
        bus().DeclareSignal<Core::Signals::PanelShowSignal>();
        bus().DeclareSignal<Core::Signals::PanelHideSignal>();
        bus().Subscribe<Core::Signals::PanelShowSignal>(
            [this](const Core::Signals::PanelShowSignal& s) { events.push_back("show " + s.Panel->name()); });
        bus().Subscribe<Core::Signals::PanelHideSignal>(
            [this](const Core::Signals::PanelHideSignal& s) { events.push_back("hide " + s.Panel->name()); });
    }

    Engine::SignalBus& bus() { return *container.Resolve<Engine::SignalBus>(); }

    Engine::DiContainer container;
    std::vector<std::string> events;
};

} // namespace UiTests
