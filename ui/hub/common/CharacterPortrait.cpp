/*
 * Turns a character id into a sprite on the image in two steps: the definition gives the
 * portrait's address, then an asynchronous load delivers the sprite. Show starts by calling
 * Release, so a new request first gives up the previous handle.
 */
#include "ui/hub/common/CharacterPortrait.h"

#include "career/characters/CharacterDefinition.h"
#include "career/characters/CharacterDefinitionLoad.h"
#include "career/characters/CharactersDefinitionsManager.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"

#include <exception>

namespace UI {

void CharacterPortrait::Inject(Engine::DiContainer& container)
{
    _characters = container.TryResolve<Career::CharactersDefinitionsManager>();
}

void CharacterPortrait::Show(const std::string& characterId)
{
    Release();
    if (!_characters || !_image) return;
    std::string address;
    try {
        std::shared_ptr<Career::CharacterDefinitionLoad> load = _characters->LoadCharacterDefinition(characterId);
        if (load && load->Result()) address = load->Result()->RoundedPortrait;
        // The address has been copied out by now, so the definition can be released before the
        // sprite load starts.
        if (load) load->Release();
    } catch (const std::exception& error) {
        Engine::Log::Error("No character " + characterId + ": " + error.what());
        return;
    }
    if (address.empty()) return;
    _handle = Engine::Assets::Of(*world()).LoadAsync<Engine::Sprite>(address);
    Engine::Ref<Engine::UiImage> image = _image;
    // Captures the image's Ref rather than this, so completion does not depend on the component
    // still existing.
    _handle.Completed([image](const Engine::AssetHandle<Engine::Sprite>& handle) {
        if (handle.Succeeded() && image) image->SetSprite(handle.Result());
    });
}

void CharacterPortrait::Release()
{
    if (_handle.IsValid() && world()) Engine::Assets::Of(*world()).Release(_handle);
    _handle = {};
}

} // namespace UI
