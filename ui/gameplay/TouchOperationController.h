#pragma once
// The press-and-hold that confirms a touch operation (picking up trash, taking out or putting
// back an interior part). A stage calls Proceed every frame while its operation may be
// confirmed: the hold fills over the duration and confirms once per touch; lifting the finger
// resets it. The ring's graphics join with the detailing controls.
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"

namespace Core {
class VibrationsManager;
} // namespace Core
namespace Core::UserInput {
class InputManager;
} // namespace Core::UserInput
namespace Engine {
class Camera;
} // namespace Engine

namespace UI {

class TouchOperationController : public Engine::Component, public Engine::IInjectable {
public:
    void Inject(Engine::DiContainer& container) override;
    void SetDuration(float seconds) { _duration = seconds; }
    // Tests and scenes without the game's containers hand the collaborators over directly.
    void SetServices(Engine::Camera* mainCamera, Core::VibrationsManager* vibrations, Core::UserInput::InputManager* input)
    {
        _mainCamera = mainCamera;
        _vibrationsManager = vibrations;
        _inputManager = input;
    }

    // True in the one frame the hold completes.
    bool Proceed();
    // Forgets the hold.
    void Stop();

    void Awake() override;
    void Update() override;

    float Duration() const { return _duration; }
    float Fill() const;
    bool Done() const { return _done; }

private:
    bool Touching() const;

    float _duration = 0.4f;
    Engine::Camera* _mainCamera = nullptr;
    Core::VibrationsManager* _vibrationsManager = nullptr;
    Core::UserInput::InputManager* _inputManager = nullptr;
    bool _done = false;
    float _timer = 0.0f;
};

} // namespace UI
