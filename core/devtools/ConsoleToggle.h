#pragma once
// Developer tool: hides the in-game log console's object when created.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Core::DevTools {

class ConsoleToggle : public Engine::Component {
public:
    void SetConsole(Engine::GameObject* console) { _console = console; }
    void Awake() override
    {
        if (_console) _console->SetActive(false);
    }

private:
    Engine::Ref<Engine::GameObject> _console;
};

} // namespace Core::DevTools
