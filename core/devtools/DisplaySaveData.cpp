/*
 * Turns the game state held by the persistent manager into text on a sheet supplied through
 * SetView. The key and the panel's button both go through Flip, which switches the sheet and fills
 * it. The text is a snapshot from the moment of opening and does not follow later changes.
 */
#include "core/devtools/DisplaySaveData.h"

#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "engine/di/DiContainer.h"
#include "engine/serialize/Json.h"
#include "engine/ui/Label.h"

namespace Core::DevTools {

void DisplaySaveData::Inject(Engine::DiContainer& container)
{
    // Both services are required here, as the results are dereferenced at once.
    Construct(*container.Resolve<Persistent::IPersistentManager>(), *container.Resolve<UserInput::IKeyboard>());
}

void DisplaySaveData::Construct(Persistent::IPersistentManager& persistent, const UserInput::IKeyboard& keyboard)
{
    _persistent = &persistent;
    _keyboard = &keyboard;
}

void DisplaySaveData::SetView(Engine::GameObject* root, Engine::Label* label)
{
    _root = root;
    _label = label;
}

void DisplaySaveData::Start()
{
    if (_root) _root->SetActive(false);
}

void DisplaySaveData::Update()
{
    if (_keyboard && _keyboard->GetKeyDown(ToggleKey)) Flip();
}

void DisplaySaveData::Flip()
{
    if (!_root) return;
    const bool show = !_root->activeSelf();
    _root->SetActive(show);
    // Serialized only on showing, so a hidden sheet costs nothing.
    if (show && _label) _label->SetText(SaveText());
}

std::string DisplaySaveData::SaveText() const
{
    if (!_persistent) return {};
    const auto state = _persistent->GetInstance<Persistent::GameState>();
    // A missing state gives a readable note, while a missing manager gives empty text.
    return state ? Engine::Json::ToString(*state, true) : std::string("(no save)");
}

} // namespace Core::DevTools
