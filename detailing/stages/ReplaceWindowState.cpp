/*
 * Works through the windows gathered on entry, two completed holds per window: the first shatters
 * the old pane, the second inserts a new one. OnUpdate starts each action and sets _blockInput;
 * the action's callback, HammerFinished or NewWindowInserted, clears it again. _windowShuttered
 * selects which action the next hold starts, and _currentWindow advances only once the new pane is
 * in.
 */
#include "detailing/stages/ReplaceWindowState.h"

#include "car/Car.h"
#include "car/elements/ICarWindow.h"
#include "core/cameras/VirtualCameraCleaningCarElement.h"
#include "core/haptics/VibrationsManager.h"
#include "core/input/InputManager.h"
#include "core/signals/DetailingSignals.h"
#include "detailing/tools/ToolsManager.h"
#include "detailing/tools/WindowHammer.h"
#include "detailing/tools/sfx/GenericToolSFX.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/signals/SignalBus.h"
#include "ui/gameplay/TouchOperationController.h"

namespace Detailing::DetailingStates {

using Cars::CarElements::ICarWindow;

// Null once the index has reached the end of the list, which is how NewWindowInserted recognises
// the last window. The index starts at 0 and only grows, so the upper bound is the only check.
ICarWindow* ReplaceWindowState::CurrentWindow() const
{
    return _currentWindow < static_cast<int>(_windows.size()) ? _windows[static_cast<std::size_t>(_currentWindow)] : nullptr;
}

void ReplaceWindowState::OnEnterState(Core::FSM::IState* previous)
{
    ADetailingState::OnEnterState(previous);
    _windows.clear();
    // Without a car the list stays empty, and the stage completes below just as it does when no
    // window needs replacement.
    if (TargetCar)
        for (ICarWindow* window : TargetCar->Windows)
            if (window->NeedReplacement())
                _windows.push_back(window);
    _blockInput = false;
    _windowShuttered = false;
    _currentWindow = 0;
    _playing = true;
    if (_windows.empty()) {
        Engine::Log::Info("The car has no cracked window; the stage is complete", name());
        Completed = true;
        return;
    }
    Completed = false;
    Progress = 0.0f;
    ActivateElementCamera();
    FrameElement(_windows.front(), true);
    SetHint(Tutorial::ETutorial::ReplaceWindowHammer, _windows.front()->Transform());
}

bool ReplaceWindowState::HoldCompleted()
{
    if (!_inputManager || !_inputManager->IsTouching())
        return false;
    // Without the ring a touch down is the whole press.
    return _touchOperationController ? _touchOperationController->Proceed() : _inputManager->IsTouchDown();
}

void ReplaceWindowState::OnUpdate()
{
    ADetailingState::OnUpdate();
    if (_blockInput || Completed || !HoldCompleted())
        return;
    ICarWindow* window = CurrentWindow();
    if (!window)
        return;
    // Set before the action starts: a callback that ran at once would clear it, and setting it
    // afterwards would leave input blocked.
    _blockInput = true;
    const Engine::Ref<ReplaceWindowState> self = this;
    if (!_windowShuttered) {
        auto* hammer = _toolsManager ? dynamic_cast<Tools::WindowHammer*>(_toolsManager->Activate(Tools::EToolController::WindowHammer))
                                     : nullptr;
        const auto finished = [self] {
            if (self && self->_playing)
                self->HammerFinished();
        };
        // Both branches pass the same callback, so the stage still advances when there is no
        // hammer to swing.
        if (hammer)
            hammer->Hit(*window, finished);
        else
            window->ShatterWindow(finished);
        _windowShuttered = true;
        return;
    }
    // The camera stops following its target during the insertion; NewWindowInserted turns
    // following back on.
    if (_elementCamera)
        _elementCamera->FollowTarget = false;
    if (_windowReplacementSfx)
        _windowReplacementSfx->PlayRandomClipOneShot(window->Transform()->position());
    window->RemoveWindowDirt();
    window->InsertNewWindow([self] {
        if (self && self->_playing)
            self->NewWindowInserted();
    });
    // Ready for the next window's hammer step, while _blockInput still holds touches back until
    // the pane is in.
    _windowShuttered = false;
}

void ReplaceWindowState::HammerFinished()
{
    _blockInput = false;
    if (ICarWindow* window = CurrentWindow())
        SetHint(Tutorial::ETutorial::ReplaceWindowInsert, window->Transform());
}

void ReplaceWindowState::NewWindowInserted()
{
    _blockInput = false;
    if (_elementCamera)
        _elementCamera->FollowTarget = true;
    if (_signalBus)
        _signalBus->Fire(Signals::WindowReplacedSignal{});
    // With two windows the index goes 0, 1, 2; at 2 CurrentWindow returns null and the stage
    // completes.
    ++_currentWindow;
    if (ICarWindow* next = CurrentWindow()) {
        // The camera stays on the window it framed.
        SetHint(Tutorial::ETutorial::ReplaceWindowHammer, next->Transform());
    } else {
        Completed = true;
        Progress = 1.0f;
    }
    if (_vibrationsManager)
        _vibrationsManager->Light();
}

void ReplaceWindowState::OnLeaveState(Core::FSM::IState* next)
{
    ADetailingState::OnLeaveState(next);
    // Cleared before the tools are deactivated, so a callback arriving from then on is ignored.
    _playing = false;
    CloseHint();
    if (_toolsManager)
        _toolsManager->DeActivateAll();
}

void ReplaceWindowState::Skip() { FinishAtOnce(); }

} // namespace Detailing::DetailingStates
