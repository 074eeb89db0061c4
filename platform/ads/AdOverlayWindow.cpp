/*
 * Builds the simulated ad's window and shows its progress as text. Build assembles an inactive
 * tree of nodes and wires the Skip button; Overlay wraps the window in a forwarder for the
 * network. Show stores the network's skip callback, fills the labels and activates the root,
 * Countdown refreshes one label, and Hide drops the callback and deactivates the root. That stored
 * callback is the window's only way back to the network.
 */
#include "platform/ads/AdOverlayWindow.h"

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Platform::Ads {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

GameObject* Node(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 size, Vector2 position)
{
    return Engine::UiBuild::Placed(name, parent->transform(), anchor, size, position);
}

Engine::Label* Text(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position, float fontSize, const std::string& text)
{
    // The box height follows the font size, so an 88 point title gets a box 140.8 high.
    auto* label = Node(name, parent, anchor, {1000, fontSize * 1.6f}, position)->AddComponent<Engine::Label>();
    label->SetFontSize(fontSize);
    label->SetAlignment(Engine::TextAlignment::Center);
    // Text takes no raycasts, so a tap on the Skip caption lands on the button behind it.
    label->SetRaycastTarget(false);
    label->SetText(text);
    return label;
}

// Forwards while the window is there; the network may outlive it.
class WindowOverlay final : public IAdOverlay {
public:
    explicit WindowOverlay(AdOverlayWindow* window) : _window(window) {}
    void Show(const std::string& unitId, ESimulatedAdOutcome outcome, float seconds, std::function<void()> skip) override
    {
        if (_window) _window->Show(unitId, outcome, seconds, std::move(skip));
    }
    void Countdown(float secondsLeft) override
    {
        if (_window) _window->Countdown(secondsLeft);
    }
    void Hide() override
    {
        if (_window) _window->Hide();
    }

private:
    // The shared_ptr from Overlay() keeps this forwarder alive but not the window, hence a Ref
    // tested before each call.
    Engine::Ref<AdOverlayWindow> _window;
};

} // namespace

AdOverlayWindow* AdOverlayWindow::Build(Engine::Transform* parent)
{
    GameObject* root = GameObject::Create("SimulatedAdWindow", parent, false);
    root->AddComponent<Engine::RectTransform>();
    root->AddComponent<Engine::Canvas>()->SetSortingOrder(SortingOrder);
    root->AddComponent<Engine::CanvasScaler>();

    GameObject* backdrop = Node("Backdrop", root, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Replaces the zero size given at creation, making the backdrop fill the root.
    static_cast<Engine::RectTransform*>(backdrop->transform())->Stretch();
    backdrop->AddComponent<Engine::UiImage>()->SetColor(Color(0.07f, 0.08f, 0.11f, 1.0f));

    // The "creative": a coloured card, so the ad reads as an ad in a screenshot.
    GameObject* card = Node("Creative", root, {0.5f, 0.5f}, {900, 900}, {0, 120});
    card->AddComponent<Engine::UiImage>()->SetColor(Color(0.96f, 0.55f, 0.16f, 1.0f));
    Text("Title", card, {0.5f, 0.5f}, {0, 250}, 88, "<b>SIMULATED AD</b>");
    auto* window = root->AddComponent<AdOverlayWindow>();
    window->_unit = Text("Unit", card, {0.5f, 0.5f}, {0, 40}, 52, "");
    window->_outcome = Text("Outcome", card, {0.5f, 0.5f}, {0, -80}, 52, "");
    // Parented to the root, not the card, so it keeps its place at the top edge: -140 from anchor
    // y 1.0 is 140 units below the top, as the Skip button's 260 from y 0.0 is above the bottom.
    window->_countdown = Text("Countdown", root, {0.5f, 1.0f}, {0, -140}, 64, "");

    GameObject* skip = Node("Skip Button", root, {0.5f, 0.0f}, {420, 140}, {0, 260});
    skip->AddComponent<Engine::UiImage>()->SetColor(Color(0.85f, 0.86f, 0.9f, 1.0f));
    window->_skipButton = skip->AddComponent<Engine::Button>();
    auto* skipLabel = Text("Label", skip, {0.5f, 0.5f}, {0, 0}, 56, "<b>Skip</b>");
    skipLabel->SetColor(Color(0.1f, 0.1f, 0.12f, 1.0f));
    // The subscription is kept in the window itself because the lambda captures the window by raw
    // pointer.
    window->_skipClicked = window->_skipButton->onClick().Add([window] { window->Skip(); });
    return window;
}

std::shared_ptr<IAdOverlay> AdOverlayWindow::Overlay() { return std::make_shared<WindowOverlay>(this); }

void AdOverlayWindow::Show(const std::string& unitId, ESimulatedAdOutcome outcome, float seconds, std::function<void()> skip)
{
    _skip = std::move(skip);
    if (_unit) _unit->SetText("Unit: " + unitId);
    if (_outcome) _outcome->SetText(std::string("Ends: ") + ToString(outcome));
    // Shows the full duration at once, as the network sends its first Countdown only from a later
    // Advance.
    Countdown(seconds);
    gameObject()->SetActive(true);
}

void AdOverlayWindow::Countdown(float secondsLeft)
{
    if (_countdown) _countdown->SetText(CountdownText(secondsLeft));
}

void AdOverlayWindow::Hide()
{
    // The callback captures the network, so it is dropped here and a press after the ad has ended
    // finds nothing to call.
    _skip = nullptr;
    gameObject()->SetActive(false);
}

// The exchange empties _skip before the call, so a second tap does nothing, and the local copy
// keeps the function alive even if the call leads to Hide.
void AdOverlayWindow::Skip()
{
    // Once: the ad ends at the network's next step, which hides the window.
    if (auto skip = std::exchange(_skip, nullptr)) skip();
}

bool AdOverlayWindow::IsShowing() const { return gameObject()->activeSelf(); }

std::string AdOverlayWindow::unitText() const { return _unit ? _unit->text() : std::string(); }
std::string AdOverlayWindow::outcomeText() const { return _outcome ? _outcome->text() : std::string(); }
std::string AdOverlayWindow::countdownText() const { return _countdown ? _countdown->text() : std::string(); }

std::string AdOverlayWindow::CountdownText(float secondsLeft)
{
    // Capped before the conversion: a duration from the settings file may be any number.
    constexpr float MaxShown = 999999.0f;
    // The 1e-4 absorbs rounding error left by repeated subtraction: 5.00005 shows 5 rather than 6,
    // while 2.3 still shows 3. Zero, negative and NaN values fail the comparison and show 0.
    const int whole = secondsLeft > 0.0f ? static_cast<int>(std::ceil(std::min(secondsLeft, MaxShown) - 1e-4f)) : 0;
    return "Ad ends in " + std::to_string(whole) + " s";
}

} // namespace Platform::Ads
