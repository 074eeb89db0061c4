#pragma once
// A car the player owns on the parking: name, preview, stars, and its tuning button (with a
// badge while it has parts to fit).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/di/Injectable.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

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
class SignalBus;
} // namespace Engine

namespace UI {

class CarPreviewIcon;
class UIManager;

class ParkingGameJobSlotView : public Engine::Component, public Engine::IInjectable {
public:
    struct Parts {
        Engine::Label* CarName = nullptr;
        CarPreviewIcon* CarPreview = nullptr;
        Engine::Button* TuningButton = nullptr;
        Engine::Label* Stars = nullptr;
        Engine::GameObject* HasPartsIndicator = nullptr;
    };

    void Inject(Engine::DiContainer& container) override;
    void SetParts(const Parts& parts) { _parts = parts; }

    void Initialize(const std::shared_ptr<Career::GameJob>& job);
    void SetClickedCallback(std::function<void()> callback) { _onClicked = std::move(callback); }
    void OnDisable() override;

    const std::shared_ptr<Career::GameJob>& Job() const { return _job; }

private:
    void RefreshIndicator();
    void HandleTuningClicked();

    Parts _parts;
    Core::QZVEngine* _qzvEngine = nullptr;
    const Core::Catalogues::CarsCollection* _carsCollection = nullptr;
    UIManager* _uiManager = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    std::function<void()> _onClicked;
    std::shared_ptr<Career::GameJob> _job;
    Engine::ScopedSubscription _tuningClick;
};

} // namespace UI
