/*
 * Declares a pin that gets its service from Inject, its widgets from SetParts and its garage from
 * SetGarageInfo. The setters only store copies; Awake and OnEnable apply them, so a garage set
 * later shows at the next OnEnable.
 */
#pragma once
// One garage pin of the world map: its icon, name (or the partner's label), the selected glow
// and the owned badge.
#include "career/garages/GarageInfo.h"
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"

#include <functional>
#include <memory>

namespace Career {
class OwnedGaragesManager;
} // namespace Career

namespace UI {

class WorldMapGarage : public Engine::Component, public Engine::IInjectable {
public:
    // The widget pointers are not owned and may be null, as each is tested before use; the sprites
    // are shared.
    struct Parts {
        Engine::UiImage* GarageIcon = nullptr;
        std::shared_ptr<Engine::Sprite> NormalSprite;
        std::shared_ptr<Engine::Sprite> PartnerSprite;
        Engine::UiImage* SelectedGlow = nullptr;
        Engine::Label* NameLabel = nullptr;
        Engine::UiImage* PartnerLabel = nullptr;
        Engine::GameObject* OwnedIcon = nullptr;
        Engine::Button* Button = nullptr;
    };

    void Inject(Engine::DiContainer& container) override;
    void SetGarageInfo(const Career::GarageInfo& garage) { _garageInfo = garage; }
    void SetParts(const Parts& parts) { _parts = parts; }

    void Awake() override;
    void OnEnable() override;

    void SetButtonClickedCallback(std::function<void()> callback) { _onClicked = std::move(callback); }
    void AnimateGarageOwnedIcon(float delay);

    const Career::GarageInfo& GarageInfo() const { return _garageInfo; }
    // Read at click time and set back to true by OnEnable, so a block ends with the next
    // activation.
    bool AllowClick = true;
    Engine::Button* Button() const { return _parts.Button; }
    const Parts& parts() const { return _parts; }

private:
    Career::GarageInfo _garageInfo;
    Parts _parts;
    Career::OwnedGaragesManager* _ownedGarages = nullptr;
    std::function<void()> _onClicked;
    // The handler captures this, so the subscription must not outlive the pin.
    Engine::ScopedSubscription _click;
};

} // namespace UI
