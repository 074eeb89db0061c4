#pragma once
// The simulated ad on screen: a full-screen window on its own canvas above every game canvas,
// naming the unit and how the ad will end, counting down and offering Skip. Its opaque
// backdrop takes every tap, as an ad SDK's own window does on a device. Built inactive; the
// network drives it through the overlay that Overlay() hands out.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "platform/ads/IAdOverlay.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Button;
class Label;
class Transform;
} // namespace Engine

namespace Platform::Ads {

class AdOverlayWindow : public Engine::Component {
public:
    static constexpr int SortingOrder = 5000;

    // The window under parent (none: a root object), hidden.
    static AdOverlayWindow* Build(Engine::Transform* parent);
    // Forwards to this window while it exists; does nothing once it is destroyed.
    std::shared_ptr<IAdOverlay> Overlay();

    // -- what the network asks
    void Show(const std::string& unitId, ESimulatedAdOutcome outcome, float seconds, std::function<void()> skip);
    void Countdown(float secondsLeft);
    void Hide();

    // -- the player
    void Skip();

    // -- what is on screen (tools and tests)
    bool IsShowing() const;
    Engine::Button* skipButton() const { return _skipButton.get(); }
    std::string unitText() const;
    std::string outcomeText() const;
    std::string countdownText() const;

    // The countdown as shown: whole seconds left, rounded up.
    static std::string CountdownText(float secondsLeft);

private:
    Engine::Ref<Engine::Label> _unit;
    Engine::Ref<Engine::Label> _outcome;
    Engine::Ref<Engine::Label> _countdown;
    Engine::Ref<Engine::Button> _skipButton;
    std::function<void()> _skip;
    Engine::ScopedSubscription _skipClicked;
};

} // namespace Platform::Ads
