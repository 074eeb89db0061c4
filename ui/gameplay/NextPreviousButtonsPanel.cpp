/*
 * Sends a camera-view signal for each press and shows the two turn angles as rounded labels. The
 * buttons only fire the signal; the angles change when SetAngles is called. Without a signal bus a
 * press does nothing.
 */
#include "ui/gameplay/NextPreviousButtonsPanel.h"

#include "core/signals/GameSignals.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"

#include <cstdlib>
#include <string>

namespace UI {

void NextPreviousButtonsPanel::SetParts(Engine::Button* previousButton, Engine::Label* previousButtonText, Engine::Button* nextButton,
                                        Engine::Label* nextButtonText)
{
    _previousButton = previousButton;
    _previousButtonText = previousButtonText;
    _nextButton = nextButton;
    _nextButtonText = nextButtonText;
    if (previousButton) _previousSubscription = previousButton->onClick().Add([this] { FireChangeView(false); });
    if (nextButton) _nextSubscription = nextButton->onClick().Add([this] { FireChangeView(true); });
}

// Replaces a bus set earlier through SetSignalBus, with null if the container has none.
void NextPreviousButtonsPanel::Inject(Engine::DiContainer& container) { _signalBus = container.TryResolve<Engine::SignalBus>(); }

void NextPreviousButtonsPanel::FireChangeView(bool next)
{
    if (_signalBus) _signalBus->Fire(Core::Signals::ChangeDetailingCameraViewSignal(next));
}

int NextPreviousButtonsPanel::Snap(float degrees)
{
    // Truncation can decide the result: 37.9 becomes 37, which is 7 from 30 and 8 from 45, so it
    // snaps to 30.
    const int whole = static_cast<int>(degrees);
    int best = _prettyValues.front();
    for (int value : _prettyValues)
        if (std::abs(whole - value) < std::abs(whole - best)) best = value;
    // The strict comparison keeps the earlier value on a tie: 135 is 45 from both 90 and 180 and
    // gives 90.
    return best;
}

void NextPreviousButtonsPanel::SetAngles(float previousAngle, float nextAngle)
{
    _previousAngle = Snap(previousAngle);
    _nextAngle = Snap(nextAngle);
    // Plain numbers: no shaping needed in any language.
    if (_previousButtonText) _previousButtonText->SetText(std::to_string(_previousAngle) + "\u00B0");
    if (_nextButtonText) _nextButtonText->SetText(std::to_string(_nextAngle) + "\u00B0");
}

} // namespace UI
