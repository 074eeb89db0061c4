/*
 * Runs the stage that takes interior elements out of the car. Entering builds the element list,
 * then the hint context, then the camera setup; the order matters because the context is filled
 * from the list and the camera setup writes into the context. Updates match the touched object
 * against the list, take it out once the hold is through and, after a delay, look for a camera
 * with something left to show. Cameras are judged by their points of interest, not by visibility
 * tests as in the assembly stage.
 */
#include "detailing/stages/InteriorDisassemblyState.h"

#include "car/Car.h"
#include "car/CarCameraPointsOfInteresest.h"
#include "car/elements/ICarInteriorElementMat.h"
#include "car/elements/ICarInteriorElementSeat.h"
#include "career/jobs/GameJob.h"
#include "core/AppConstants.h"
#include "core/cameras/CamerasManager.h"
#include "core/cameras/VirtualCameraInterior.h"
#include "core/signals/DetailingSignals.h"
#include "core/signals/GameSignals.h"
#include "core/ui/UIManager.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/signals/SignalBus.h"
#include "tutorial/DetailingTutorialController.h"
#include "tutorial/TapAndHoldPointsOfInterestContext.h"
#include "ui/gameplay/NextPreviousButtonsPanel.h"
#include "ui/gameplay/TouchOperationController.h"

#include <algorithm>

namespace Detailing::DetailingStates {

using namespace Cars::CarElements;
using Core::Signals::ChangeDetailingCameraViewSignal;

void InteriorDisassemblyState::OnEnterState(Core::FSM::IState* previous)
{
    ADetailingState::OnEnterState(previous);
    Completed = false;
    Cars::Car* car = TargetCar.get();
    if (car)
        car->OpenDoors();
    if (_uiManager)
        _uiManager->Show<UI::NextPreviousButtonsPanel>();
    if (_signalBus)
        _signalBus->Subscribe<ChangeDetailingCameraViewSignal>(this, &InteriorDisassemblyState::OnChangeDetailingCameraView);
    InitializeElementsToDisassembly();
    _tapAndHoldPointsOfInterestContext = std::make_shared<Tutorial::TapAndHoldPointsOfInterestContext>();
    for (ICarInteriorElement* element : _elementsToDisassembly)
        if (Engine::Transform* transform = element->Transform())
            _tapAndHoldPointsOfInterestContext->SceneObjects.emplace_back(transform->gameObject());
    InitializeCameraSystem();
    UpdateNextPreviousButtons(_cameraInterior.get());
    if (_detailingTutorialController)
        _detailingTutorialController->SetTutorial(Tutorial::ETutorial::InteriorDisassembly, nullptr, _tapAndHoldPointsOfInterestContext);
    if (_elementsToDisassembly.empty())
        Engine::Log::Info("Nothing to take out of the car; the stage is complete", name());
}

// Lists the car's elements except the kinds the job does not need out, then highlights them. An
// element that is neither mat nor seat is listed whatever the job says. Without a car or job the
// list stays empty, which makes the stage complete on its first update.
void InteriorDisassemblyState::InitializeElementsToDisassembly()
{
    _elementsToDisassembly.clear();
    Cars::Car* car = TargetCar.get();
    if (!car || !TargetGameJob)
        return;
    const Career::GameJob& job = *TargetGameJob;
    // Vacuuming needs both kinds out: with InteriorVacuum on and CleanMats off, mats are still
    // listed.
    const bool mats = job.CleanMats.Enable || job.InteriorVacuum.Enable;
    const bool seats = job.CleanSeats.Enable || job.InteriorVacuum.Enable;
    for (ICarInteriorElement* element : car->InteriorElements) {
        if (!mats && dynamic_cast<ICarInteriorElementMat*>(element))
            continue;
        if (!seats && dynamic_cast<ICarInteriorElementSeat*>(element))
            continue;
        _elementsToDisassembly.push_back(element);
    }
    for (ICarInteriorElement* element : _elementsToDisassembly)
        element->SetHighlight(true);
}

Cars::CarCameraPointsOfInteresest* InteriorDisassemblyState::PointsOf(Engine::VirtualCamera* camera) const
{
    const auto found = _pointsOfInterests.find(camera);
    return found == _pointsOfInterests.end() ? nullptr : found->second;
}

void InteriorDisassemblyState::OnInteriorCameraChanged(Engine::VirtualCamera* camera)
{
    if (_tapAndHoldPointsOfInterestContext)
        _tapAndHoldPointsOfInterestContext->CurrentCameraPointsOfInterest = PointsOf(camera);
}

// Starts the rig on a random camera, then moves to the first one that shows something the job
// wants. If no camera qualifies, the random one stays.
void InteriorDisassemblyState::InitializeCameraSystem()
{
    _pointsOfInterests.clear();
    _cameraInterior = _camerasManager ? _camerasManager->ActivateCamera<Cameras::VirtualCameraInterior>() : nullptr;
    Cars::Car* car = TargetCar.get();
    if (!_cameraInterior || !car)
        return;
    // Subscribed while the map is still empty, so a change raised by the next two calls finds no
    // points; the direct call after the loop sets them.
    _cameraInterior->OnCameraChanged().Add(this, &InteriorDisassemblyState::OnInteriorCameraChanged);
    _cameraInterior->SetCameras(car->InteriorCameras());
    _cameraInterior->SetRandom();
    for (const auto& camera : car->InteriorCameras()) {
        auto* points = camera ? camera->GetComponent<Cars::CarCameraPointsOfInteresest>() : nullptr;
        if (!points) {
            Engine::Log::Error("Every camera has to have <color=yellow>CarCameraPointsOfInteresest</color> object attached to "
                               "itself in order to use this system.");
            // One camera without points empties the whole map, so PointsOf returns null from then
            // on and TrySetCamera refuses every camera.
            _pointsOfInterests.clear();
            return;
        }
        _pointsOfInterests[camera.get()] = points;
    }
    OnInteriorCameraChanged(_cameraInterior->GetCurrentCamera());
    for (const auto& camera : car->InteriorCameras())
        if (TrySetCamera(camera.get()))
            return;
}

// Switches to the camera and returns true only if its points of interest hold an active object of
// a kind the job handles; a mat does not count when only CleanSeats is on. On false the view is
// untouched.
bool InteriorDisassemblyState::TrySetCamera(Engine::VirtualCamera* camera)
{
    Cars::CarCameraPointsOfInteresest* points = PointsOf(camera);
    if (!points || !TargetGameJob || !_cameraInterior)
        return false;
    const Career::GameJob& job = *TargetGameJob;
    const bool shows = (job.CleanMats.Enable && points->IsObjectActive<ICarInteriorElementMat>()) ||
                       (job.CleanSeats.Enable && points->IsObjectActive<ICarInteriorElementSeat>()) ||
                       (job.InteriorVacuum.Enable && points->AnyObjectActive());
    if (!shows)
        return false;
    _cameraInterior->SetCurrentCamera(camera);
    return true;
}

void InteriorDisassemblyState::OnUpdate()
{
    ADetailingState::OnUpdate();
    if (Engine::Input::GetKeyDown(Engine::KeyCode::R))
        ChangeCameraToNextVisibleItem();
    bool holding = false;
    if (Engine::Transform* touched = TouchedTransform(1 << Core::AppConstants::InteriorElementLayerIndex, RayLength)) {
        auto* assemblable = touched->gameObject()->GetComponent<ICarInteriorElementAssemblable>();
        // The component found is an assemblable interface pointer, so each listed element is cast
        // to that base before the two are compared.
        const auto listed = std::find_if(_elementsToDisassembly.begin(), _elementsToDisassembly.end(),
                                         [&](ICarInteriorElement* e) { return static_cast<ICarInteriorElementAssemblable*>(e) == assemblable; });
        if (assemblable && listed != _elementsToDisassembly.end()) {
            holding = true;
            // Taken once: an element already on its way out is not taken again.
            if (_touchOperationController && _touchOperationController->Proceed() &&
                (*listed)->State() == ECarInteriorElementState::Assembled) {
                if (_signalBus)
                    _signalBus->Fire(Detailing::Signals::InteriorElementDisassembledSignal{});
                (*listed)->Disassembly(true);
                StartRoutine(Co_DelayedChangeCamera());
            }
        }
    }
    UpdateHoldSound(holding);
    // Only elements whose state is Disassembled count: with 5 listed and 2 out, Progress is 0.4.
    const auto out = std::count_if(_elementsToDisassembly.begin(), _elementsToDisassembly.end(), [](ICarInteriorElement* e) {
        return e->State() == ECarInteriorElementState::Disassembled;
    });
    // An empty list has nothing to take out: complete at once, with nothing divided by zero.
    Progress = _elementsToDisassembly.empty() ? 1.0f : static_cast<float>(out) / static_cast<float>(_elementsToDisassembly.size());
    // Compares whole counts, so completion does not hang on a rounded quotient; for an empty list
    // 0 equals 0.
    Completed = static_cast<std::size_t>(out) == _elementsToDisassembly.size();
}

// Waits half a second, then looks for the next view. OnLeaveState stops it if it is still waiting;
// otherwise the camera could be switched after the stage has ended.
Engine::Routine InteriorDisassemblyState::Co_DelayedChangeCamera()
{
    co_await Engine::WaitForSeconds(CameraMoveDelay);
    ChangeCameraToNextVisibleItem();
}

// Keeps the view while the current camera's points include an active listed element. Otherwise it
// tries the next camera and then all of them from the first: at index 1 of 4 the order is 2, then
// 0, 1, 2, 3.
void InteriorDisassemblyState::ChangeCameraToNextVisibleItem()
{
    Cars::Car* car = TargetCar.get();
    if (!_cameraInterior || !car)
        return;
    if (Cars::CarCameraPointsOfInteresest* points = PointsOf(_cameraInterior->GetCurrentCamera())) {
        for (ICarInteriorElement* element : _elementsToDisassembly)
            if (element->Transform() && points->IsObjectActive(element->Transform()))
                return;
    }
    const int index = _cameraInterior->CurrentCameraIndex();
    const auto& cameras = car->InteriorCameras();
    // An index of -1 would pass the upper test, as -1 + 1 = 0, so the lower bound is tested too.
    if (index + 1 < static_cast<int>(cameras.size()) && index >= 0 && TrySetCamera(cameras[static_cast<std::size_t>(index + 1)].get()))
        return;
    for (const auto& camera : cameras)
        if (TrySetCamera(camera.get()))
            return;
}

void InteriorDisassemblyState::OnChangeDetailingCameraView(const ChangeDetailingCameraViewSignal& signal)
{
    if (!_cameraInterior)
        return;
    Engine::VirtualCamera* camera = signal.Next ? _cameraInterior->GetNextCamera() : _cameraInterior->GetPreviousCamera();
    _cameraInterior->SetCurrentCamera(camera);
    UpdateNextPreviousButtons(_cameraInterior.get());
}

void InteriorDisassemblyState::OnLeaveState(Core::FSM::IState* next)
{
    ADetailingState::OnLeaveState(next);
    if (_detailingTutorialController)
        _detailingTutorialController->Exit();
    // Pairs with the Add in InitializeCameraSystem, so that the rig does not go on calling a stage
    // that has been left.
    if (_cameraInterior)
        _cameraInterior->OnCameraChanged().Remove(this, &InteriorDisassemblyState::OnInteriorCameraChanged);
    if (_signalBus)
        _signalBus->Unsubscribe<ChangeDetailingCameraViewSignal>(this, &InteriorDisassemblyState::OnChangeDetailingCameraView);
    if (_uiManager)
        _uiManager->Hide<UI::NextPreviousButtonsPanel>();
    // Each listed object is switched off, whatever its state; InteriorAssemblyState switches it on
    // again when its ghost is finished.
    for (ICarInteriorElement* element : _elementsToDisassembly) {
        element->SetHighlight(false);
        if (element->Transform())
            element->Transform()->gameObject()->SetActive(false);
    }
    UpdateHoldSound(false);
    StopAllRoutines();
}

// Takes out the whole list at once and sets the results directly, so they hold without another
// update.
void InteriorDisassemblyState::Skip()
{
    for (ICarInteriorElement* element : _elementsToDisassembly)
        element->Disassembly(false);
    Completed = true;
    Progress = 1.0f;
}

} // namespace Detailing::DetailingStates
