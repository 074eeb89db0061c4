#include "ui/gameplay/TouchOperationController.h"

#include "core/haptics/VibrationsManager.h"
#include "core/input/InputManager.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/render/Camera.h"

namespace UI {

void TouchOperationController::Inject(Engine::DiContainer& container)
{
    _mainCamera = container.TryResolve<Engine::Camera>();
    _vibrationsManager = container.TryResolve<Core::VibrationsManager>();
    _inputManager = container.TryResolve<Core::UserInput::InputManager>();
}

void TouchOperationController::Awake() { Stop(); }

bool TouchOperationController::Touching() const { return _inputManager && _inputManager->IsTouching(); }

float TouchOperationController::Fill() const { return Engine::Mathf::Clamp01(_duration > 0.0f ? _timer / _duration : 1.0f); }

bool TouchOperationController::Proceed()
{
    if (!Touching() || _done)
        return false;
    _timer += Engine::Time::deltaTime();
    if (_timer < _duration)
        return false;
    _done = true;
    if (_vibrationsManager)
        _vibrationsManager->Light();
    return true;
}

void TouchOperationController::Update()
{
    if (!Touching())
        Stop();
}

void TouchOperationController::Stop()
{
    _done = false;
    _timer = 0.0f;
}

} // namespace UI
