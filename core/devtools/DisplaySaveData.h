#pragma once
// Developer tool: a key shows or hides the save held in memory (changes not yet written
// included) as indented JSON.
#include "core/input/IKeyboard.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"

#include <string>

namespace Engine {
class Label;
} // namespace Engine
namespace Persistent {
class IPersistentManager;
} // namespace Persistent

namespace Core::DevTools {

class DisplaySaveData : public Engine::Component, public Engine::IInjectable {
public:
    void Inject(Engine::DiContainer& container) override;
    void Construct(Persistent::IPersistentManager& persistent, const UserInput::IKeyboard& keyboard);
    void SetView(Engine::GameObject* root, Engine::Label* label);
    UserInput::EKeyCode ToggleKey = UserInput::EKeyCode::O;

    void Start() override;
    void Update() override;
    // Shows the save (or hides it when shown).
    void Flip();
    // The save as shown: every member, indented.
    std::string SaveText() const;

private:
    Persistent::IPersistentManager* _persistent = nullptr;
    const UserInput::IKeyboard* _keyboard = nullptr;
    Engine::Ref<Engine::GameObject> _root;
    Engine::Ref<Engine::Label> _label;
};

} // namespace Core::DevTools
