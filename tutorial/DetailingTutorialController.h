#pragma once
// The detailing hints: an animated hand that shows the active tool's gesture and a label with
// an activity picture and an instruction that follows the part being worked on. The first
// sighting of a hint is saved and shows at once for at least a second; afterwards the hand
// comes back a short pause after the finger is lifted.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/di/Injectable.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "tutorial/ADetailingTutorialSubController.h"
#include "tutorial/DetailingTutorialData.h"
#include "tutorial/ETutorial.h"

#include <memory>
#include <optional>

namespace Career {
class GameJobsSystem;
}
namespace Core::Catalogues {
class ActivityIcons;
}
namespace Core::UserInput {
class InputManager;
}
namespace Engine {
class Camera;
}
namespace Persistent {
class IPersistentManager;
}

namespace Tutorial {

class DetailingTutorialHandAnimation;
class DetailingTutorialLabel;
class TutorialController;

class DetailingTutorialController : public Engine::Component, public Engine::IInjectable {
public:
    static constexpr float SHOW_DELAY = 5.0f;
    static constexpr float ONBOARDING_SHOW_DELAY = 0.2f;
    static constexpr float FIRST_TIME_TUTORIAL_MIN_TIME = 1.0f;
    static constexpr float CaptionOffset = -220.0f;
    // Where the label waits while its target is off screen, or when it has none.
    static constexpr Engine::Vector2 LabelRestPosition{-80.0f, 0.0f};

    struct Parts {
        Engine::RectTransform* Hand = nullptr;
        Engine::UiImage* HandImage = nullptr;
        DetailingTutorialHandAnimation* HandAnimation = nullptr;
        Engine::RectTransform* HandUp = nullptr;
        Engine::UiImage* HandUpImage = nullptr;
        Engine::Label* TutorialText = nullptr;
        DetailingTutorialLabel* Label = nullptr;
        Engine::RectTransform* Canvas = nullptr;
    };
    void SetParts(const Parts& parts);
    void SetShowLabelAgainTime(float seconds) { _showLabelAgainTime = seconds; }
    void SetMinLabelVisibleDuration(float seconds) { _minLabelVisibleDuration = seconds; }

    void Inject(Engine::DiContainer& container) override;
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    // The hint of that kind: the label follows target (none: the label waits at the side);
    // additionalData is what the hand of that kind needs. Throws ArgumentOutOfRangeException
    // for a value outside the kinds.
    void SetTutorial(ETutorial tutorial, Engine::Transform* target = nullptr, DetailingTutorialData additionalData = {});
    // Hides the hand and the label and forgets both.
    void Exit();

    // -- for the hand kinds
    Engine::RectTransform* Hand() const { return _hand.get(); }
    Engine::UiImage* HandImage() const { return _handImage.get(); }
    DetailingTutorialHandAnimation* HandAnimation() const { return _handAnimation.get(); }
    Engine::RectTransform* HandUp() const { return _handUp.get(); }
    Engine::UiImage* HandUpImage() const { return _handUpImage.get(); }
    Engine::Label* TutorialText() const { return _tutorialText.get(); }
    DetailingTutorialLabel* Label() const { return _detailingTutorialLabel.get(); }
    Engine::Camera* MainCamera() const { return _mainCamera.get(); }
    // The main camera's pixel size (the screen's without one).
    Engine::Vector2 ScreenSize() const;

    // -- read by tests
    std::optional<ETutorial> Current() const { return _currentTutorial; }
    const ADetailingTutorialSubController* CurrentSubController() const { return _current.get(); }
    bool LabelShown() const;

private:
    void SetLabel(ETutorial tutorial);
    std::string LabelKey(ETutorial tutorial, const std::string& key) const;
    std::unique_ptr<ADetailingTutorialSubController> CreateSubController(ETutorial tutorial, const DetailingTutorialData& data);
    void RememberSighting(ETutorial tutorial);
    float ShowDelay() const;
    bool Touching() const;
    bool InputBlocked() const;
    void UpdateLabel(float deltaTime);
    void PlaceLabel();
    // The label's x on the canvas, moved in so that the whole label stays on it.
    float KeptOnCanvas(float x, float labelWidth) const;
    void UpdateHand(float deltaTime);
    void SetLabelActive(bool active);

    // -- authored
    Engine::Ref<Engine::RectTransform> _hand;
    Engine::Ref<Engine::UiImage> _handImage;
    Engine::Ref<DetailingTutorialHandAnimation> _handAnimation;
    Engine::Ref<Engine::RectTransform> _handUp;
    Engine::Ref<Engine::UiImage> _handUpImage;
    Engine::Ref<Engine::Label> _tutorialText;
    Engine::Ref<DetailingTutorialLabel> _detailingTutorialLabel;
    Engine::Ref<Engine::RectTransform> _canvasRectTransform;
    float _showLabelAgainTime = 5.0f;
    float _minLabelVisibleDuration = 1.5f;

    // -- injected
    Persistent::IPersistentManager* _persistent = nullptr;
    Core::UserInput::InputManager* _inputManager = nullptr;
    Engine::Ref<Engine::Camera> _mainCamera;
    const Core::Catalogues::ActivityIcons* _activityIcons = nullptr;
    Career::GameJobsSystem* _gameJobsSystem = nullptr;
    TutorialController* _tutorialController = nullptr;

    // -- run state
    std::unique_ptr<ADetailingTutorialSubController> _current;
    std::optional<ETutorial> _currentTutorial;
    float _showTimer = 0.0f;
    bool _tutorialFirstTime = false;
    float _blockHideTimer = 0.0f;
    bool _showLabel = false;
    float _allowLabelToDisappearTimer = 0.0f;
    float _showAgainLabelTimer = 0.0f;
    Engine::Ref<Engine::Transform> _labelTarget;
};

} // namespace Tutorial
