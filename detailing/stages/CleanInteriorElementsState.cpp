/*
 * Cleans the car's interior elements in place, one after another, through foam, brush and rug
 * steps. OnUpdate does not advance a step itself: it watches the measured ratio and, at the
 * threshold, offers the skip controller's button with a callback to the matching completion
 * method. That method finishes the element's surface for the step, selects the next tool and hides
 * the button. After the rug step the index moves on and StartElement begins again with foam, or
 * the stage finishes.
 */
#include "detailing/stages/CleanInteriorElementsState.h"

#include "car/Car.h"
#include "car/elements/ICarInteriorGenericElement.h"
#include "core/cameras/CamerasManager.h"
#include "core/cameras/VirtualCameraInteriorGenericElement.h"
#include "core/signals/DetailingSignals.h"
#include "core/ui/UIManager.h"
#include "detailing/stages/DetailingSkipController.h"
#include "detailing/tools/ToolsManager.h"
#include "engine/core/Exceptions.h"
#include "engine/signals/SignalBus.h"
#include "tutorial/DetailingTutorialController.h"
#include "ui/gameplay/ToolsSkinsPanel.h"

namespace Detailing::DetailingStates {

using Cars::CarElements::ICarInteriorGenericElement;

// Null when the index is past the end or the list is empty. OnUpdate tests for it; the completion
// methods run with an element still in work and do not.
ICarInteriorGenericElement* CleanInteriorElementsState::Current() const
{
    return _currentElement < static_cast<int>(_elements.size()) ? _elements[static_cast<std::size_t>(_currentElement)] : nullptr;
}

void CleanInteriorElementsState::OnEnterState(Core::FSM::IState* previous)
{
    ADetailingState::OnEnterState(previous);
    if (Cars::Car* car = TargetCar.get())
        car->OpenDoors();
    PrepareElements();
    _interiorGenericElementCamera =
        _camerasManager ? _camerasManager->ActivateCamera<Cameras::VirtualCameraInteriorGenericElement>() : nullptr;
    Completed = false;
    Progress = 0.0f;
    if (_elements.empty()) {
        // Anything but Cleaning makes OnUpdate return early, so no step is polled for a car with
        // no elements.
        _state = EState::Complete;
        CompleteWithNothingToClean("interior element");
        return;
    }
    ShowStageProgressPanel();
    StartElement();
}

// Dirt and foam measuring and painting are switched on for all the elements at once, not just the
// current one; OnLeaveState switches them off over the same list.
void CleanInteriorElementsState::PrepareElements()
{
    Cars::Car* car = TargetCar.get();
    _elements = car ? car->InteriorGenericElements : std::vector<ICarInteriorGenericElement*>{};
    _currentElement = 0;
    for (ICarInteriorGenericElement* element : _elements) {
        element->SetInteriorElementDirtCalculations(true);
        element->SetInteriorElementFoamCalculations(true);
        element->SetPaintableActive(true);
    }
}

// Puts the state back to Cleaning and the step back to Foam, because the previous element left
// them at Complete and Rug. Needs a valid index, as the camera and the hint are taken from the
// current element.
void CleanInteriorElementsState::StartElement()
{
    // The counter is shown from one: index 0 of three elements reads 1 of 3.
    SetStageProgressCounter(_currentElement + 1, static_cast<int>(_elements.size()));
    if (_interiorGenericElementCamera)
        _interiorGenericElementCamera->SetCamera(Current()->VirtualCamera());
    _state = EState::Cleaning;
    _cleaningState = ECleaningState::Foam;
    ActivateCorrectTool();
}

void CleanInteriorElementsState::ActivateCorrectTool()
{
    struct Step {
        UI::EStageProgressToolIcon Icon;
        Tutorial::ETutorial Hint;
        Tools::EToolController Tool;
        Tools::EDetailingTool Tab;
    };
    // One row per step keeps the icon, hint, tool and tab together, so they change as a set. An
    // unknown step returns before any of them is touched.
    Step step{};
    switch (_cleaningState) {
    case ECleaningState::Foam:
        step = {UI::EStageProgressToolIcon::Spray, Tutorial::ETutorial::InteriorElementsFoam,
                Tools::EToolController::InteriorGenericElementFoam, Tools::EDetailingTool::Spray};
        break;
    case ECleaningState::Brush:
        step = {UI::EStageProgressToolIcon::FenderBrush, Tutorial::ETutorial::InteriorElementsBrush,
                Tools::EToolController::InteriorGenericElementBrush, Tools::EDetailingTool::Brush};
        break;
    case ECleaningState::Rug:
        step = {UI::EStageProgressToolIcon::Rug, Tutorial::ETutorial::InteriorElementsCloth,
                Tools::EToolController::InteriorGenericElementCloth, Tools::EDetailingTool::Cloth};
        break;
    default: return;
    }
    SetStageProgressIcon(step.Icon);
    if (_detailingTutorialController)
        _detailingTutorialController->SetTutorial(step.Hint, Current()->Transform());
    if (_toolsManager)
        _toolsManager->Activate(step.Tool);
    UI::ToolsSkinsPanel::SelectedTool = step.Tab;
}

void CleanInteriorElementsState::OnUpdate()
{
    ADetailingState::OnUpdate();
    if (_state != EState::Cleaning)
        return;
    ICarInteriorGenericElement* element = Current();
    if (element && _detailingSkipController) {
        switch (_cleaningState) {
        case ECleaningState::Foam:
            // No check for a negative ratio is needed here, since an unmeasured one cannot reach
            // 0.73.
            if (element->GetInteriorElementFoamRatio() >= FoamThreshold)
                _detailingSkipController->Show([this] { FoamStageCompleted(); });
            break;
        case ECleaningState::Brush: {
            const float dirt = element->GetInteriorElementDirtRatio();
            // A negative ratio means not measured yet and would otherwise pass as clean. With the
            // threshold at 0.27, a dirt ratio of 0.25 offers the button, while 0.3 and -1 do not.
            if (dirt >= 0.0f && dirt <= CleanThreshold)
                _detailingSkipController->Show([this] { BrushStageCompleted(); });
            break;
        }
        case ECleaningState::Rug: {
            const float foam = element->GetInteriorElementFoamRatio();
            if (foam >= 0.0f && foam <= CleanThreshold)
                _detailingSkipController->Show([this] { RugStageCompleted(); });
            break;
        }
        }
    }
    // Counts finished elements, not steps: during the second of four it stays at 1 / 4 = 0.25. The
    // current index is below the size while cleaning, so this does not reach 1.
    Progress = _elements.empty() ? 0.0f : static_cast<float>(_currentElement) / static_cast<float>(_elements.size());
}

// The button comes at a foam ratio of 0.73, so the call to CoverWithFoam makes up for the part the
// player left before brushing starts.
void CleanInteriorElementsState::FoamStageCompleted()
{
    Current()->CoverWithFoam();
    _cleaningState = ECleaningState::Brush;
    ActivateCorrectTool();
    // Hidden last, as the button still belongs to the step just finished; the next update can
    // offer it again with the new step's callback.
    if (_detailingSkipController)
        _detailingSkipController->Hide();
}

void CleanInteriorElementsState::BrushStageCompleted()
{
    Current()->RemoveInteriorElementDirt();
    _cleaningState = ECleaningState::Rug;
    ActivateCorrectTool();
    if (_detailingSkipController)
        _detailingSkipController->Hide();
}

// Ends the element rather than just the step. The element is fetched before the index moves, and
// the state stays at Complete unless StartElement sets it back to Cleaning.
void CleanInteriorElementsState::RugStageCompleted()
{
    if (_signalBus)
        _signalBus->Fire(Detailing::Signals::InteriorElementCleanedSignal{Detailing::Signals::EInteriorElement::SteeringWheel});
    ICarInteriorGenericElement* element = Current();
    element->RemoveInteriorElementDirt();
    element->RemoveInteriorElementFoam();
    if (_toolsManager)
        _toolsManager->DeActivateAll();
    _state = EState::Complete;
    ++_currentElement;
    if (_currentElement < static_cast<int>(_elements.size())) {
        StartElement();
    } else {
        FinishAtOnce();
    }
    if (_detailingSkipController)
        _detailingSkipController->Hide();
}

// Uses the list kept from entry, so the elements that were switched on are the ones switched off.
void CleanInteriorElementsState::OnLeaveState(Core::FSM::IState* next)
{
    ADetailingState::OnLeaveState(next);
    CloseCleaningStage();
    for (ICarInteriorGenericElement* element : _elements) {
        element->SetInteriorElementDirtCalculations(false);
        element->SetInteriorElementFoamCalculations(false);
        element->SetPaintableActive(false);
    }
}

// Sets the result alone; the tools, hint, panel and measuring are put back by OnLeaveState.
void CleanInteriorElementsState::Skip()
{
    Completed = true;
    Progress = 1.0f;
}

} // namespace Detailing::DetailingStates
