#pragma once
// The rim-holes game: a hold button over each hole of the rim, on a canvas of its own. Holding
// one drives the holes brush into that hole; held long enough the hole is clean and its button
// goes. The game is complete when every hole is clean. A better wheel tool set shortens the
// hold.
#include "detailing/minigames/AMiniGame.h"
#include "detailing/minigames/FenderCleaningSlotHolds.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"
#include "engine/di/Template.h"

#include <utility>
#include <vector>

namespace Cars::CarElements {
class ICarWheelRim;
}
namespace Core {
class VibrationsManager;
}
namespace Core::Signals {
class PanelHideSignal;
class PanelShowSignal;
} // namespace Core::Signals
namespace Engine {
class Camera;
class SignalBus;
class Transform;
} // namespace Engine

namespace Detailing::Tools {

class FenderCleaningSlotButton;
class ToolsManager;
class ToolsSystem;
class WheelRimHolesBrush;

class RimHolesMiniGame : public AMiniGame, public Engine::IInjectable {
public:
    using ButtonEntry = std::pair<Engine::Transform*, Engine::Ref<FenderCleaningSlotButton>>;

    // -- authored
    Engine::Ref<Engine::GameObject> _canvas;
    Engine::Template _fenderCleaningSlotButtonTemplate;
    float _holdDuration = 1.0f;

    Cars::CarElements::ICarWheelRim* Rim = nullptr;

    void Inject(Engine::DiContainer& container) override;

    void StartGame() override;
    void StopGame() override;
    // The holes still to clean with their buttons, in the rim's hole order.
    const std::vector<ButtonEntry>& ButtonsMap() const { return _buttonsMap; }
    int HolesCleaned() const { return _holesCleaned; }
    void SetCanvasVisibility(bool visible);

    // -- read by tests
    float SingleHoleDuration() const { return _singleHoleDuration; }
    const FenderCleaningSlotHolds& Holds() const { return _holds; }


protected:
    void OnUpdate() override;

private:
    void ClearButtons();
    void PlaceButtons();
    int HoleCount() const;
    void OnPanelShow(const Core::Signals::PanelShowSignal& signal);
    void OnPanelHide(const Core::Signals::PanelHideSignal& signal);

    ToolsManager* _toolsManager = nullptr;
    Engine::Camera* _camera = nullptr;
    Engine::DiContainer* _container = nullptr;
    Core::VibrationsManager* _vibrationsManager = nullptr;
    ToolsSystem* _toolsSystem = nullptr;
    Engine::SignalBus* _signalBus = nullptr;

    float _singleHoleDuration = 1.0f;
    std::vector<ButtonEntry> _buttonsMap;
    int _holesCleaned = 0;
    FenderCleaningSlotHolds _holds;
};

} // namespace Detailing::Tools
