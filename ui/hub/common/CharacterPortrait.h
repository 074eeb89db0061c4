#pragma once
// Shows a character's rounded portrait in an image: the definition is looked up by id and the
// portrait sprite loaded by its address. It keeps one load at a time, releases the previous
// one before the next and the last one when disabled or destroyed.
#include "engine/assets/AssetHandle.h"
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"

#include <string>

namespace Career {
class CharactersDefinitionsManager;
} // namespace Career

namespace UI {

class CharacterPortrait : public Engine::Component, public Engine::IInjectable {
public:
    void Inject(Engine::DiContainer& container) override;
    void SetImage(Engine::UiImage* image) { _image = image; }

    // An unknown character or a portrait that does not load leaves the image as it was (logged).
    void Show(const std::string& characterId);
    void Release();
    bool IsLoading() const { return _handle.IsValid() && !_handle.IsDone(); }

    void OnDisable() override { Release(); }
    void OnDestroy() override { Release(); }

private:
    Engine::Ref<Engine::UiImage> _image;
    const Career::CharactersDefinitionsManager* _characters = nullptr;
    Engine::AssetHandle<Engine::Sprite> _handle;
};

} // namespace UI
