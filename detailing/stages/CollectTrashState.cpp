/*
 * Runs the trash stage from inside the opened car. Entering sets up the hint, the interior
 * cameras, the trash can tool and a marker over the pieces; OnUpdate then takes a touched piece
 * once the touch controller agrees, removes its marker and hands it to the can. A pick is not yet
 * a collected piece: progress is recounted on each update from the pieces that are inactive or
 * gone. The camera in use also decides which points of interest the hint context holds. Leaving
 * undoes the subscriptions and destroys the markers that remain.
 */
#include "detailing/stages/CollectTrashState.h"

#include "car/Car.h"
#include "car/CarCameraPointsOfInteresest.h"
#include "core/AppConstants.h"
#include "core/cameras/CamerasManager.h"
#include "core/cameras/VirtualCameraInterior.h"
#include "core/signals/DetailingSignals.h"
#include "core/signals/GameSignals.h"
#include "core/ui/UIManager.h"
#include "detailing/tools/ToolsManager.h"
#include "detailing/tools/TrashCanController.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/signals/SignalBus.h"
#include "engine/tween/Tweens.h"
#include "tutorial/DetailingTutorialController.h"
#include "tutorial/TapAndHoldPointsOfInterestContext.h"
#include "ui/gameplay/NextPreviousButtonsPanel.h"
#include "ui/gameplay/ToolsSkinsPanel.h"
#include "ui/gameplay/TouchOperationController.h"

#include <algorithm>

namespace Detailing::DetailingStates {

using Core::Signals::ChangeDetailingCameraViewSignal;

void CollectTrashState::OnEnterState(Core::FSM::IState* previous)
{
    ADetailingState::OnEnterState(previous);
    _picked.clear();
    Cars::Car* car = TargetCar.get();
    if (car) {
        car->OpenDoors();
        car->SetTrashHighlight(true);
    }
    // Must exist before InitializeCameraSystem, which ends up in OnInteriorCameraChanged; without
    // a context that method returns and the first view's points would be lost.
    _tapAndHoldPointsOfInterestContext = std::make_shared<Tutorial::TapAndHoldPointsOfInterestContext>();
    if (car)
        for (const auto& piece : car->TrashObjects())
            if (piece && piece->activeSelf())
                _tapAndHoldPointsOfInterestContext->SceneObjects.emplace_back(piece.get());
    InitializeCameraSystem();
    if (_uiManager)
        _uiManager->Show<UI::NextPreviousButtonsPanel>();
    if (_signalBus)
        _signalBus->Subscribe<ChangeDetailingCameraViewSignal>(this, &CollectTrashState::OnChangeDetailingCameraView);
    UpdateNextPreviousButtons(_cameraInterior.get());
    ShowStageProgressPanel();
    SetStageProgressIcon(UI::EStageProgressToolIcon::TrashCan);
    if (_toolsManager)
        _toolsManager->Activate(Tools::EToolController::TrashCanController);
    Completed = false;
    if (_detailingTutorialController)
        _detailingTutorialController->SetTutorial(Tutorial::ETutorial::TrashCan, nullptr, _tapAndHoldPointsOfInterestContext);
    _trashPointerDictionary.clear();
    if (car && _trashPointerTemplate.build)
        for (const auto& piece : car->TrashObjects()) {
            if (!piece)
                continue;
            Engine::GameObject* pointer = _trashPointerTemplate.build(nullptr);
            pointer->SetActive(true);
            pointer->transform()->SetPosition(piece->transform()->position() + Engine::Vector3::up() * PointerHeight);
            // Keyed by the piece's transform, so the transform touched in OnUpdate leads straight
            // to its marker.
            _trashPointerDictionary[piece->transform()] = pointer->transform();
        }
    UI::ToolsSkinsPanel::SelectedTool = Tools::EDetailingTool::TrashCan;
    // Completed is still false at this point; the first OnUpdate counts 0 of 0 pieces and sets it.
    if (car && car->TrashObjects().empty())
        Engine::Log::Info("The car holds no trash; the stage is complete", name());
}

void CollectTrashState::InitializeCameraSystem()
{
    _cameraInterior = _camerasManager ? _camerasManager->ActivateCamera<Cameras::VirtualCameraInterior>() : nullptr;
    _pointsOfInterests.clear();
    Cars::Car* car = TargetCar.get();
    if (!_cameraInterior || !car)
        return;
    _cameraInterior->OnCameraChanged().Add(this, &CollectTrashState::OnInteriorCameraChanged);
    _cameraInterior->SetCameras(car->InteriorCamerasTrash());
    _cameraInterior->SetRandom();
    for (const auto& camera : car->InteriorCamerasTrash())
        if (camera)
            _pointsOfInterests[camera.get()] = camera->GetComponent<Cars::CarCameraPointsOfInteresest>();
    // The handler was attached before the map was filled, so a change announced during SetRandom
    // would have found no entry. This call looks up the current camera again now that the entries
    // exist.
    OnInteriorCameraChanged(_cameraInterior->GetCurrentCamera());
    std::vector<Engine::VirtualCamera*> candidates;
    for (const auto& camera : car->InteriorCamerasTrash()) {
        auto* points = camera ? camera->GetComponent<Cars::CarCameraPointsOfInteresest>() : nullptr;
        if (!points)
            continue;
        for (const auto& visible : points->VisibleObjects)
            if (visible && visible->gameObject()->layer() == Core::AppConstants::TrashLayerIndex) {
                // One visible object on the trash layer is enough, and the break lists the camera
                // once, so a view with five pieces is no likelier to be drawn than a view with
                // one.
                candidates.push_back(camera.get());
                break;
            }
    }
    // Replaces the view chosen by SetRandom with one that has trash in sight; if no camera
    // qualifies, the earlier random view stays.
    if (!candidates.empty())
        _cameraInterior->SetCurrentCamera(candidates[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))]);
}

void CollectTrashState::OnInteriorCameraChanged(Engine::VirtualCamera* camera)
{
    if (!_tapAndHoldPointsOfInterestContext)
        return;
    const auto found = _pointsOfInterests.find(camera);
    // A camera without an entry clears the points, so the hint does not keep those of the previous
    // view.
    _tapAndHoldPointsOfInterestContext->CurrentCameraPointsOfInterest = found == _pointsOfInterests.end() ? nullptr : found->second;
}

int CollectTrashState::Collected() const
{
    const Cars::Car* car = TargetCar.get();
    if (!car)
        return 0;
    // A piece counts once its reference is empty or its object is inactive. With four pieces, one
    // destroyed and one switched off, the result is 2.
    return static_cast<int>(std::count_if(car->TrashObjects().begin(), car->TrashObjects().end(),
                                          [](const Engine::Ref<Engine::GameObject>& piece) { return !piece || !piece->activeSelf(); }));
}

void CollectTrashState::OnUpdate()
{
    ADetailingState::OnUpdate();
    Engine::Transform* touched = TouchedTransform(1 << Core::AppConstants::TrashLayerIndex, RayLength);
    // The order of the tests matters: Proceed is asked only while a piece of trash is under the
    // touch. The search in _picked is needed because a picked piece is not deactivated here and
    // may be touched again.
    if (touched && _touchOperationController && _touchOperationController->Proceed() &&
        std::find(_picked.begin(), _picked.end(), touched) == _picked.end()) {
        _picked.push_back(touched);
        const auto pointer = _trashPointerDictionary.find(touched);
        if (pointer != _trashPointerDictionary.end()) {
            if (Engine::Transform* marker = pointer->second.get()) {
                Engine::GameObject* object = marker->gameObject();
                Engine::Tweens::Scale(marker, Engine::Vector3::zero(), PointerShrinkSeconds).OnComplete([object] {
                    Engine::Destroy(object);
                });
            }
            // Erased at once although the marker is still shrinking: from here the tween's end
            // destroys it, and OnLeaveState must not destroy it as well.
            _trashPointerDictionary.erase(pointer);
        }
        if (_signalBus)
            _signalBus->Fire(Detailing::Signals::TrashCollectedSignal{});
        if (auto* can = _toolsManager ? _toolsManager->Get<Tools::TrashCanController>(Tools::EToolController::TrashCanController) : nullptr)
            can->AnimateTrashIn(touched);
    }
    const Cars::Car* car = TargetCar.get();
    const int count = car ? static_cast<int>(car->TrashObjects().size()) : 0;
    const int collected = Collected();
    // No trash: done at once, and nothing divided by zero.
    Progress = count == 0 ? 1.0f : static_cast<float>(collected) / static_cast<float>(count);
    SetStageProgressCounter(collected, count);
    SetStageProgressFill(Progress, true);
    // Worked out anew on each update, so with one of four pieces gone Progress is 0.25 and
    // Completed stays false. Without a car both numbers are 0 and the stage completes.
    Completed = collected == count;
}

void CollectTrashState::OnChangeDetailingCameraView(const ChangeDetailingCameraViewSignal& signal)
{
    TurnInteriorView(_cameraInterior.get(), signal.Next);
}

void CollectTrashState::OnLeaveState(Core::FSM::IState* next)
{
    ADetailingState::OnLeaveState(next);
    if (_detailingTutorialController)
        _detailingTutorialController->Exit();
    if (_cameraInterior)
        _cameraInterior->OnCameraChanged().Remove(this, &CollectTrashState::OnInteriorCameraChanged);
    if (Cars::Car* car = TargetCar.get())
        car->SetTrashHighlight(false);
    if (_toolsManager)
        _toolsManager->DeActivateAll();
    if (_signalBus)
        _signalBus->Unsubscribe<ChangeDetailingCameraViewSignal>(this, &CollectTrashState::OnChangeDetailingCameraView);
    if (_uiManager) {
        _uiManager->Hide<UI::NextPreviousButtonsPanel>();
    }
    HideStageProgressPanel();
    // Markers are left over when the stage ends before their pieces were picked, for example after
    // Skip.
    for (auto& [trash, pointer] : _trashPointerDictionary)
        if (pointer)
            Engine::Destroy(pointer->gameObject());
    _trashPointerDictionary.clear();
}

void CollectTrashState::Skip()
{
    // The pieces have to be switched off, not just the flags set, because a later OnUpdate would
    // recount them and overwrite Completed and Progress.
    if (Cars::Car* car = TargetCar.get())
        for (const auto& piece : car->TrashObjects())
            if (piece)
                piece->SetActive(false);
    Completed = true;
    Progress = 1.0f;
}

} // namespace Detailing::DetailingStates
