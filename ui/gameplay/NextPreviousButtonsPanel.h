#pragma once
// The previous and next camera-view buttons of a detailing stage. Each press asks the running
// stage for another view through the signal bus; each label shows how far its view turns,
// snapped to a round number of degrees.
#include "core/ui/APanel.h"
#include "engine/di/Injectable.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

#include <array>

namespace Engine {
class DiContainer;
class SignalBus;
} // namespace Engine

namespace UI {

class NextPreviousButtonsPanel : public APanel, public Engine::IInjectable {
public:
    // -- set by the template (wires the buttons)
    void SetParts(Engine::Button* previousButton, Engine::Label* previousButtonText, Engine::Button* nextButton,
                  Engine::Label* nextButtonText);
    void Inject(Engine::DiContainer& container) override;
    // Tests and scenes without the game's containers hand the bus over directly.
    void SetSignalBus(Engine::SignalBus* signalBus) { _signalBus = signalBus; }

    // Degrees to the previous and the next view.
    void SetAngles(float previousAngle, float nextAngle);

    // Truncated to whole degrees, then the nearest round value (the smaller one on a tie).
    static int Snap(float degrees);

    // -- read by tests
    int PreviousAngle() const { return _previousAngle; }
    int NextAngle() const { return _nextAngle; }
    Engine::Button* PreviousButton() const { return _previousButton.get(); }
    Engine::Button* NextButton() const { return _nextButton.get(); }
    Engine::Label* PreviousButtonText() const { return _previousButtonText.get(); }
    Engine::Label* NextButtonText() const { return _nextButtonText.get(); }

private:
    void FireChangeView(bool next);

    static constexpr std::array<int, 4> _prettyValues{30, 45, 90, 180};

    Engine::Ref<Engine::Button> _previousButton;
    Engine::Ref<Engine::Label> _previousButtonText;
    Engine::Ref<Engine::Button> _nextButton;
    Engine::Ref<Engine::Label> _nextButtonText;
    Engine::SignalBus* _signalBus = nullptr;
    int _previousAngle = 0;
    int _nextAngle = 0;
    Engine::ScopedSubscription _previousSubscription;
    Engine::ScopedSubscription _nextSubscription;
};

} // namespace UI
