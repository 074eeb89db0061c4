#pragma once
// The press-and-hold that confirms a touch operation (picking up trash, taking out or putting
// back an interior part, replacing a window). A stage calls Proceed every frame while its
// operation may be confirmed: a ring above the finger fills over the duration and the hold
// confirms once per touch; lifting the finger resets it.
#include "core/ui/particles/ColorGradient.h"
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/ui/RectTransform.h"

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

class RingFillImage;

class TouchOperationController : public Engine::Component, public Engine::IInjectable {
public:
    // How far above the finger the ring sits, as a share of the screen's height.
    static constexpr float RingLift = 0.15f;

    // -- set by the template
    void SetParts(Engine::RectTransform* root, RingFillImage* fill, ColorGradient gradient);
    void SetDuration(float seconds) { _duration = seconds; }
    void Inject(Engine::DiContainer& container) override;
    // Tests and scenes without the game's containers hand the collaborators over directly.
    void SetServices(Engine::Camera* mainCamera, Core::VibrationsManager* vibrations, Core::UserInput::InputManager* input)
    {
        _mainCamera = mainCamera;
        _vibrationsManager = vibrations;
        _inputManager = input;
    }

    // True in the one frame the hold completes.
    bool Proceed();
    // Hides the ring and forgets the hold.
    void Stop();

    void Awake() override;
    void Update() override;

    // -- read by tests
    float Duration() const { return _duration; }
    float Fill() const;
    bool Done() const { return _done; }
    bool RingVisible() const;
    Engine::RectTransform* Ring() const { return _root.get(); }

private:
    bool Touching() const;
    void PlaceAboveFinger();
    void Paint(float fill);

    Engine::Ref<RingFillImage> _fill;
    Engine::Ref<Engine::RectTransform> _root;
    float _duration = 0.4f;
    ColorGradient _gradient;
    Engine::Camera* _mainCamera = nullptr;
    Core::VibrationsManager* _vibrationsManager = nullptr;
    Core::UserInput::InputManager* _inputManager = nullptr;
    bool _done = false;
    float _timer = 0.0f;
};

} // namespace UI
