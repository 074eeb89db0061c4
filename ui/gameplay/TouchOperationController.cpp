/*
 * Adds up frame time while a finger is down and turns it into a ring fill, a colour and a single
 * confirmation. Proceed advances _timer and sets _done, and Update clears both through Stop once
 * no touch is seen. Parts and services may be null; without an input manager no touch is ever
 * reported, so the hold can't progress.
 */
#include "ui/gameplay/TouchOperationController.h"

#include "core/haptics/VibrationsManager.h"
#include "core/input/InputManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/render/Camera.h"
#include "ui/gameplay/RingFillImage.h"

namespace UI {

void TouchOperationController::SetParts(Engine::RectTransform* root, RingFillImage* fill, ColorGradient gradient)
{
    _root = root;
    _fill = fill;
    _gradient = std::move(gradient);
}

void TouchOperationController::Inject(Engine::DiContainer& container)
{
    _mainCamera = container.TryResolve<Engine::Camera>();
    _vibrationsManager = container.TryResolve<Core::VibrationsManager>();
    _inputManager = container.TryResolve<Core::UserInput::InputManager>();
}

void TouchOperationController::Awake() { Stop(); }

bool TouchOperationController::Touching() const { return _inputManager && _inputManager->IsTouching(); }

float TouchOperationController::Fill() const { return Engine::Mathf::Clamp01(_duration > 0.0f ? _timer / _duration : 1.0f); }

bool TouchOperationController::RingVisible() const { return _root && _root->gameObject()->activeSelf(); }

bool TouchOperationController::Proceed()
{
    if (!Touching()) return false;
    if (_root) _root->gameObject()->SetActive(true);
    // The latch holds until Stop, so a finger that stays down after completion keeps the ring
    // visible but gets no second true.
    if (_done) return false;
    PlaceAboveFinger();
    _timer += Engine::Time::deltaTime();
    Paint(Fill());
    if (_timer < _duration) return false;
    _done = true;
    Paint(1.0f);
    if (_vibrationsManager) _vibrationsManager->Light();
    return true;
}

void TouchOperationController::PlaceAboveFinger()
{
    if (!_root || !_inputManager) return;
    const Engine::Vector2 touch = _inputManager->ScreenPosition();
    Engine::Vector3 at(touch.x, touch.y, 0.0f);
    if (_mainCamera) {
        // The lift is added in viewport units, where the screen's height is 1, so it doesn't
        // depend on resolution: a finger at 0.5 puts the ring at 0.65.
        Engine::Vector3 viewport = _mainCamera->ScreenToViewportPoint(at);
        viewport.y += RingLift;
        at = _mainCamera->ViewportToScreenPoint(viewport);
        at.z = 0.0f;
    }
    _root->SetPosition(at);
}

void TouchOperationController::Paint(float fill)
{
    if (!_fill) return;
    _fill->SetFillAmount(fill);
    _fill->SetColor(_gradient.Evaluate(fill));
}

void TouchOperationController::Update()
{
    if (!Touching()) Stop();
}

void TouchOperationController::Stop()
{
    if (_root) _root->gameObject()->SetActive(false);
    Paint(0.0f);
    _done = false;
    _timer = 0.0f;
}

} // namespace UI
