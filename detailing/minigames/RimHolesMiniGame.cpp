/*
 * Runs the hold-to-clean game on a rim's holes, with one screen button per hole. Starting it
 * builds the buttons under the canvas, ties them to one shared count of presses and listens for
 * panels that should hide them. Each update reads the buttons' timers, drives the brush on one
 * held hole and removes the button once its hole is done. Progress is the share of holes cleaned,
 * and stopping the game takes down the buttons, presses and subscriptions again.
 */
#include "detailing/minigames/RimHolesMiniGame.h"

#include "car/elements/ICarWheelRim.h"
#include "core/haptics/VibrationsManager.h"
#include "core/signals/GameSignals.h"
#include "detailing/minigames/FenderCleaningSlotButton.h"
#include "detailing/tools/ToolsManager.h"
#include "detailing/tools/ToolsSystem.h"
#include "detailing/tools/WheelRimHolesBrush.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/render/Camera.h"
#include "engine/signals/SignalBus.h"
#include "ui/gameplay/ToolsSkinsPanel.h"

namespace Detailing::Tools {

using Core::Signals::PanelHideSignal;
using Core::Signals::PanelShowSignal;

void RimHolesMiniGame::Inject(Engine::DiContainer& container)
{
    // Kept because the buttons are built later, in StartGame, and need their own injection then.
    _container = &container;
    _toolsManager = container.TryResolve<ToolsManager>();
    _camera = container.TryResolve<Engine::Camera>();
    _vibrationsManager = container.TryResolve<Core::VibrationsManager>();
    _toolsSystem = container.TryResolve<ToolsSystem>();
    _signalBus = container.TryResolve<Engine::SignalBus>();
}

// Zero while no rim is set, so it can be called at any time.
int RimHolesMiniGame::HoleCount() const { return Rim ? static_cast<int>(Rim->RimHoles().size()) : 0; }

void RimHolesMiniGame::StartGame()
{
    if (Rim == nullptr) {
        Engine::Log::Error("[RimHolesMiniGame] You need to set Rim property before starting mini game.");
        return;
    }
    Progress = 0.0f;
    IsPlaying = true;
    _holesCleaned = 0;
    Completed = false;
    if (_toolsManager)
        _toolsManager->Activate(EToolController::WheelRimHolesBrush);
    const float speed = _toolsSystem ? _toolsSystem->GetStat(EToolsSet::WheelCleaningSet, EToolStatType::Speed) : 1.0f;
    // A faster tool shortens the hold: 3 s at speed 1.5 becomes 2 s. A speed of zero or below
    // would break the division, so the authored duration is used as it is.
    _singleHoleDuration = speed > 0.0f ? _holdDuration / speed : _holdDuration;

    // Buttons left from an earlier run go first, since disabling them gives their presses back to
    // the holds; the clear then starts the count from empty.
    ClearButtons();
    _holds.Clear();
    if (HoleCount() == 0) {
        // Nothing to hold: the rim's holes are done before they start.
        Engine::Log::Info("[RimHolesMiniGame] The rim has no holes; the game is complete", name());
        Progress = 1.0f;
        Completed = true;
    }
    for (Engine::Transform* hole : Rim->RimHoles()) {
        if (!hole || !_fenderCleaningSlotButtonTemplate.build || !_canvas || !_container)
            continue;
        Engine::GameObject* object = _fenderCleaningSlotButtonTemplate.build(_canvas->transform());
        auto* button = object->GetComponent<FenderCleaningSlotButton>();
        if (!button) {
            Engine::Log::Error("[RimHolesMiniGame] The hold button template has no FenderCleaningSlotButton", name());
            Engine::DestroyImmediate(object);
            continue;
        }
        // The holds and the injected services are in place before the template's active state is
        // applied, so the first press is already counted.
        button->SetHolds(&_holds);
        _container->InjectGameObject(*object);
        object->SetActive(_fenderCleaningSlotButtonTemplate.activeSelf);
        object->SetName("HoleButton" + std::to_string(_buttonsMap.size()));
        _buttonsMap.emplace_back(hole, button);
    }
    // Placed at once, so the new buttons do not wait for the first update to reach their holes.
    PlaceButtons();
    if (_signalBus) {
        _signalBus->Subscribe<PanelShowSignal>(this, &RimHolesMiniGame::OnPanelShow);
        _signalBus->Subscribe<PanelHideSignal>(this, &RimHolesMiniGame::OnPanelHide);
    }
}

void RimHolesMiniGame::OnUpdate()
{
    WheelRimHolesBrush* brush = _toolsManager ? _toolsManager->Get<WheelRimHolesBrush>(EToolController::WheelRimHolesBrush) : nullptr;
    // Releases are handled before holds: the brush moves out for the button let go, and a button
    // still held can bring it back to its own hole in the same update.
    for (const ButtonEntry& entry : _buttonsMap)
        if (entry.second && entry.second->Released() && brush)
            brush->MoveOut();

    // Only the first held button in list order is served, because there is one brush. A second
    // held button keeps its own timer running meanwhile, so its ring and cleaning catch up once
    // the first ends.
    for (auto it = _buttonsMap.begin(); it != _buttonsMap.end(); ++it) {
        FenderCleaningSlotButton* button = it->second.get();
        if (!button || !button->Holding())
            continue;
        Engine::Transform* hole = it->first;
        // With a 2 s hole, a timer of 0.5 s gives 0.25; the clamp stops a long frame from
        // overshooting 1.
        const float f = Engine::Mathf::Clamp01(button->HoldingTimer() / _singleHoleDuration);
        button->SetProgressBarFill(f);
        if (brush)
            brush->CleanHole(*hole, f);
        if (f >= 1.0f) {
            ++_holesCleaned;
            // Divides by all the rim's holes, not by the buttons left: 2 cleaned out of 5 gives
            // 0.4.
            Progress = static_cast<float>(_holesCleaned) / static_cast<float>(HoleCount());
            if (brush) {
                brush->HitPaint(*hole);
                brush->MoveOut();
            }
            // Off now, so the press under the finger is given back before the next one comes.
            button->gameObject()->SetActive(false);
            Engine::Destroy(button->gameObject());
            // The erase invalidates the iterator, so the loop must not advance afterwards; the
            // break below leaves it at once.
            _buttonsMap.erase(it);
            if (_holesCleaned >= HoleCount())
                Completed = true;
            if (_vibrationsManager)
                _vibrationsManager->Light();
        }
        break;
    }
    // Repeated after every update because the camera or the wheel may have moved.
    PlaceButtons();
}

void RimHolesMiniGame::PlaceButtons()
{
    Engine::Camera* camera = _camera ? _camera : Engine::Camera::main();
    if (!camera)
        return;
    for (const ButtonEntry& entry : _buttonsMap) {
        if (!entry.second || !entry.first)
            continue;
        // The hole's world position becomes a screen position, and its depth is dropped so that
        // all the buttons share the plane z = 0.
        const Engine::Vector3 screen = camera->WorldToScreenPoint(entry.first->position());
        entry.second->transform()->SetPosition(Engine::Vector3(screen.x, screen.y, 0.0f));
    }
}

// Progress and Completed keep their values for whoever reads the result after the stop.
void RimHolesMiniGame::StopGame()
{
    IsPlaying = false;
    if (_toolsManager)
        _toolsManager->DeActivateAll();
    ClearButtons();
    _holds.Clear();
    if (_signalBus) {
        _signalBus->Unsubscribe<PanelShowSignal>(this, &RimHolesMiniGame::OnPanelShow);
        _signalBus->Unsubscribe<PanelHideSignal>(this, &RimHolesMiniGame::OnPanelHide);
    }
}

void RimHolesMiniGame::ClearButtons()
{
    // Each button is switched off before it is destroyed, so its OnDisable returns any finger
    // still down. Entries whose button is already gone are just dropped with the list.
    for (ButtonEntry& entry : _buttonsMap)
        if (entry.second) {
            entry.second->gameObject()->SetActive(false);
            Engine::Destroy(entry.second->gameObject());
        }
    _buttonsMap.clear();
}

// The buttons are children of the canvas, so they are hidden and shown with it.
void RimHolesMiniGame::SetCanvasVisibility(bool visible)
{
    if (_canvas)
        _canvas->SetActive(visible);
}

void RimHolesMiniGame::OnPanelShow(const PanelShowSignal& signal)
{
    // The cast yields null for other panel types, so opening those leaves the buttons visible.
    if (signal.Panel && dynamic_cast<UI::ToolsSkinsPanel*>(signal.Panel.get()))
        SetCanvasVisibility(false);
}

void RimHolesMiniGame::OnPanelHide(const PanelHideSignal&) { SetCanvasVisibility(true); }

} // namespace Detailing::Tools
