#pragma once
// The window replacement stage: every cracked window in turn is smashed out with the hammer
// and given a new pane, each action after a full press-and-hold; touches are ignored while an
// animation runs. A car without a cracked window completes at once.
#include "detailing/stages/AElementCleaningState.h"
#include "detailing/tools/sfx/GenericToolSFX.h"

#include <vector>

namespace Cars::CarElements {
class ICarWindow;
}
namespace Detailing::DetailingStates {

class ReplaceWindowState : public AElementCleaningState {
public:
    // -- scene settings: the sound of the new pane going in
    void SetWindowReplacementSfx(Tools::GenericToolSFX* sfx) { _windowReplacementSfx = sfx; }

    void OnEnterState(Core::FSM::IState* previous) override;
    void OnLeaveState(Core::FSM::IState* next) override;
    void OnUpdate() override;
    void Skip() override;

    // -- read by tests
    const std::vector<Cars::CarElements::ICarWindow*>& Windows() const { return _windows; }
    int CurrentWindowIndex() const { return _currentWindow; }
    bool WindowShattered() const { return _windowShuttered; }
    bool InputBlocked() const { return _blockInput; }

private:
    bool HoldCompleted();
    void HammerFinished();
    void NewWindowInserted();
    Cars::CarElements::ICarWindow* CurrentWindow() const;

    std::vector<Cars::CarElements::ICarWindow*> _windows;
    int _currentWindow = 0;
    bool _windowShuttered = false;
    bool _blockInput = false;
    bool _playing = false; // entered and not left: late callbacks of a left stage do nothing
    Engine::Ref<Tools::GenericToolSFX> _windowReplacementSfx;
};

} // namespace Detailing::DetailingStates
