#pragma once
// The platform's icon on a button (the achievements and leaderboards buttons), at its own size.
#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"

#include <memory>

namespace UI {

class PlatformIcon : public Engine::Component {
public:
    void SetParts(Engine::UiImage* image, std::shared_ptr<Engine::Sprite> androidIcon)
    {
        _image = image;
        _androidIcon = std::move(androidIcon);
    }
    void Awake() override
    {
        if (!_image) return;
        _image->SetSprite(_androidIcon);
        _image->SetNativeSize();
    }

private:
    Engine::Ref<Engine::UiImage> _image;
    std::shared_ptr<Engine::Sprite> _androidIcon;
};

} // namespace UI
