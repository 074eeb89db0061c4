/*
 * Drives the progress panel from the touch state. Open comes first: Update, Clear and Hide do
 * nothing while no panel is held, and Close must follow to give back the lock.
 */
#include "detailing/stages/FingerProgressRing.h"

#include "core/input/InputManager.h"
#include "core/ui/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/io/Device.h"
#include "ui/gameplay/ActionProgressPanel.h"

namespace Detailing::DetailingStates {

void FingerProgressRing::Open(UI::UIManager* ui, Core::UserInput::InputManager* input)
{
    _ui = ui;
    _input = input;
    if (!_ui)
        return;
    _ui->Lock<UI::ActionProgressPanel>();
    // Loaded here: a panel nobody has shown yet is not, and the ring would never come up.
    _panel = _ui->Get<UI::ActionProgressPanel>(true);
}

void FingerProgressRing::Close()
{
    if (_ui) {
        _ui->Hide<UI::ActionProgressPanel>();
        _ui->Unlock<UI::ActionProgressPanel>();
    }
    _panel = nullptr;
}

void FingerProgressRing::Clear()
{
    if (_panel)
        _panel->SetProgress(0.0f, false);
}

void FingerProgressRing::Hide()
{
    if (_panel)
        _panel->Hide();
}

void FingerProgressRing::Update(float fill, bool effectPlaying)
{
    if (!_panel)
        return;
    if (!_input || !_input->IsTouching() || effectPlaying) {
        _panel->Hide();
        return;
    }
    // Read before Show, since afterwards it could no longer tell whether the ring was down until
    // this frame.
    const bool appearing = !_panel->gameObject()->activeSelf();
    _panel->Show();
    _panel->SetProgress(fill, false);
    const Engine::Vector2 finger = _input->ScreenPosition();
    // On a screen 2000 high the offset is 0.1 * 2000 = 200, so the gap grows with the screen.
    _panel->SetScreenPosition(Engine::Vector2(finger.x, finger.y + 0.1f * static_cast<float>(Engine::Device::screenHeight())), !appearing);
}

} // namespace Detailing::DetailingStates
