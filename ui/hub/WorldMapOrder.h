/*
 * Declares a pin that is set up once through SetParts and Awake and can then be given one job
 * after another through Initialize. Each Initialize call replaces the job, the click callback and
 * the lock and pulse flags, which are opposites from then on. Update reads the pulse flag each
 * frame, so a change of job needs no separate start or stop of the animation.
 */
#pragma once
// One order pin of the world map: the job's price kind (tier colours), the car's rarity, a lock
// and the required level when the car is beyond the current car tier, the customer's portrait
// and the car's preview. It breathes while it can be taken.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/events/Event.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"

#include <functional>
#include <memory>

namespace Career {
class GameJob;
} // namespace Career
namespace Core {
class QZVEngine;
} // namespace Core
namespace Core::Catalogues {
class CarsCollection;
} // namespace Core::Catalogues
namespace Engine {
class Transform;
} // namespace Engine

namespace UI {

class CarPreviewIcon;
class CharacterPortrait;

class WorldMapOrder : public Engine::Component, public Engine::IInjectable {
public:
    // Radians per second: one breath takes 2π / 5, about 1.26 seconds.
    static constexpr float PulseSpeed = 5.0f;
    // The largest growth as a share of the base scale, so a base of 1 peaks at 1.07.
    static constexpr float PulseAmount = 0.07f;

    // Widget pointers are not owned and may be null; each is tested before use.
    struct Parts {
        Engine::UiImage* PopupImage = nullptr;
        std::shared_ptr<Engine::Sprite> DefaultSprite;
        std::shared_ptr<Engine::Sprite> RequiresLevelSprite;
        Engine::Transform* Root = nullptr;
        Engine::GameObject* RequiresLevelRoot = nullptr;
        Engine::Label* RequiresLevelLabel = nullptr;
        Engine::Label* TierLabel = nullptr;
        Engine::UiImage* TierBackground = nullptr;
        // The three tier colours stand for gold, video and premium jobs, in that order.
        Engine::Color Tier1Color = Engine::Color::white();
        Engine::Color Tier2Color = Engine::Color::white();
        Engine::Color Tier3Color = Engine::Color::white();
        Engine::Color DefaultTextColor = Engine::Color::white();
        Engine::Color Tier3TextColor = Engine::Color::white();
        Engine::GameObject* CharacterBackground = nullptr;
        CharacterPortrait* Character = nullptr;
        Engine::UiImage* LockImage = nullptr;
        CarPreviewIcon* CarPreview = nullptr;
        Engine::Label* PriceLabel = nullptr;
        Engine::Button* Button = nullptr;
        std::shared_ptr<Engine::Material> GrayscaleMaterial;
    };

    void Inject(Engine::DiContainer& container) override;
    void SetParts(const Parts& parts) { _parts = parts; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void Initialize(const std::shared_ptr<Career::GameJob>& job, std::function<void()> onClicked);

    // Checked on each click and set again by OnEnable. The lock does not enter into it: a locked
    // pin still forwards its clicks.
    bool AllowClick = true;
    const std::shared_ptr<Career::GameJob>& GameJob() const { return _gameJob; }
    Engine::Button* Button() const { return _parts.Button; }
    bool IsLocked() const { return _locked; }
    bool IsPulsing() const { return _pulse; }
    const Parts& parts() const { return _parts; }

private:
    Parts _parts;
    const Core::Catalogues::CarsCollection* _carsCollection = nullptr;
    Core::QZVEngine* _qzvEngine = nullptr;
    std::function<void()> _onClicked;
    std::shared_ptr<Career::GameJob> _gameJob;
    float _pulseOffset = 0.0f;
    // False until the first Initialize, so a pin without a job rests at its base scale.
    bool _pulse = false;
    bool _locked = false;
    float _baseScale = 1.0f;
    Engine::ScopedSubscription _click;
};

} // namespace UI
