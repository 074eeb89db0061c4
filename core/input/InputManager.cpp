#include "core/input/InputManager.h"

#include "core/input/InputSystemFactory.h"

namespace Core::UserInput {
namespace {

// Until the device's touches are wired in, a frame without touches.
class NoTouches final : public ITouchSource {
public:
    int TouchCount() const override { return 0; }
    TouchInfo GetTouch(int /*index*/) const override { return {}; }
};

const NoTouches& NoTouchSource()
{
    static const NoTouches none;
    return none;
}

} // namespace

InputManager::InputManager() = default;
InputManager::~InputManager() = default;

void InputManager::Awake()
{
    _inputSystem = InputSystemFactory::Create(_touches ? *_touches : NoTouchSource());
}

void InputManager::Update()
{
    if (_inputSystem)
        _inputSystem->Tick();
}

} // namespace Core::UserInput
