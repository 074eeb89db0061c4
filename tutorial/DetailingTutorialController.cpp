/*
 * Runs the tutorial hints of the detailing screens: a moving hand and a text label, which are
 * timed apart from each other. SetTutorial sets the label, replaces the sub-controller that moves
 * the hand and looks up in the saved game whether the hint was seen before, which decides how soon
 * the hand appears and whether input can dismiss it. Update then counts the timers down, shows or
 * hides both and keeps the label at its target, and LateUpdate puts the caption at the hand. Exit
 * ends the hint.
 */
#include "tutorial/DetailingTutorialController.h"

#include "career/jobs/GameJob.h"
#include "career/jobs/GameJobsSystem.h"
#include "core/AppConstants.h"
#include "core/catalogues/ActivityIcons.h"
#include "core/input/InputManager.h"
#include "core/localization/LocalizationSystem.h"
#include "core/ravkit/utils/TransformUtils.h"
#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "engine/io/Device.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/render/Camera.h"
#include "tutorial/DetailingTutorialHandAnimation.h"
#include "tutorial/DetailingTutorialLabel.h"
#include "tutorial/DetailingTutorialState.h"
#include "tutorial/DetailingTutorialSubControllerContinueButton.h"
#include "tutorial/DetailingTutorialSubControllerEightShape.h"
#include "tutorial/DetailingTutorialSubControllerFenderBrush.h"
#include "tutorial/DetailingTutorialSubControllerOpenSingleChest.h"
#include "tutorial/DetailingTutorialSubControllerRimHolesBrush.h"
#include "tutorial/DetailingTutorialSubControllerSprayTap.h"
#include "tutorial/DetailingTutorialSubControllerTapAndHoldObject.h"
#include "tutorial/DetailingTutorialSubControllerTapAndHoldPointsOfInterest.h"
#include "tutorial/ETutorialNames.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialLabelTexts.h"

#include <algorithm>

namespace Tutorial {

namespace {

// Null when the data holds another type. The pointer leads into the data itself, so it must not
// outlive it.
template <typename T>
const T* Alternative(const DetailingTutorialData& data)
{
    return std::get_if<T>(&data);
}

void SetObjectActive(Engine::Component* component, bool active)
{
    if (component)
        component->gameObject()->SetActive(active);
}

} // namespace

void DetailingTutorialController::SetParts(const Parts& parts)
{
    _hand = parts.Hand;
    _handImage = parts.HandImage;
    _handAnimation = parts.HandAnimation;
    _handUp = parts.HandUp;
    _handUpImage = parts.HandUpImage;
    _tutorialText = parts.TutorialText;
    _detailingTutorialLabel = parts.Label;
    _canvasRectTransform = parts.Canvas;
}

// These services are optional: one that is not bound stays null, and its users below test for that
// and fall back.
void DetailingTutorialController::Inject(Engine::DiContainer& container)
{
    _persistent = container.TryResolve<Persistent::IPersistentManager>();
    _inputManager = container.TryResolve<Core::UserInput::InputManager>();
    _mainCamera = container.TryResolve<Engine::Camera>();
    _activityIcons = container.TryResolve<Core::Catalogues::ActivityIcons>();
    _gameJobsSystem = container.TryResolve<Career::GameJobsSystem>();
    _tutorialController = container.TryResolve<TutorialController>();
}

void DetailingTutorialController::Awake()
{
    SetObjectActive(_hand.get(), false);
    SetObjectActive(_tutorialText.get(), false);
    SetObjectActive(_handUp.get(), false);
    SetObjectActive(_detailingTutorialLabel.get(), false);
}

// The camera's own pixels come first, because PlaceLabel compares them with points the same camera
// has projected. The device's size stands in when there is no camera.
Engine::Vector2 DetailingTutorialController::ScreenSize() const
{
    if (const Engine::Camera* camera = _mainCamera.get())
        return {static_cast<float>(camera->pixelWidth()), static_cast<float>(camera->pixelHeight())};
    return {static_cast<float>(Engine::Device::screenWidth()), static_cast<float>(Engine::Device::screenHeight())};
}

bool DetailingTutorialController::LabelShown() const
{
    return _detailingTutorialLabel && _detailingTutorialLabel->gameObject()->activeSelf();
}

// Replaces the running hint, if there is one. The hand is not shown here: RememberSighting sets
// the timer, and the next UpdateHand acts on it.
void DetailingTutorialController::SetTutorial(ETutorial tutorial, Engine::Transform* target, DetailingTutorialData additionalData)
{
    _labelTarget = target;
    SetLabel(tutorial);

    // Hidden before it is destroyed, so that its OnHide still puts the hand and the caption away.
    if (_current)
        _current->Hide();
    _current.reset();
    // Cleared before the new one is made, because CreateSubController can throw or return null,
    // and then no tutorial may count as current.
    _currentTutorial.reset();
    _current = CreateSubController(tutorial, additionalData);
    if (_current)
        _currentTutorial = tutorial;

    RememberSighting(tutorial);
}

void DetailingTutorialController::SetLabel(ETutorial tutorial)
{
    const std::optional<TutorialLabelText> row = TutorialLabelTexts::Find(tutorial);
    if (!row || !_detailingTutorialLabel) {
        // A label already on screen stays as it is until the next hint with a label.
        _showLabel = false;
        return;
    }
    // Without the icon catalogue the label keeps the icon it had.
    if (_activityIcons)
        _detailingTutorialLabel->SetIcon(_activityIcons->Get(row->Icon));
    _detailingTutorialLabel->SetText(Localization::LocalizationSystem::Get(LabelKey(tutorial, row->Key)));
    SetLabelActive(true);
    // The new text gets its full minimum time on screen, whatever the label before it had used up.
    _allowLabelToDisappearTimer = 0.0f;
    _showLabel = true;
}

// The two interior hints name what the current job cleans: a job with mats alone gives
// "detailing_tutorial_disassembly_mats" when taking apart. Both or neither give "all". Other
// tutorials, and an interior hint without a job, keep the key of the row.
std::string DetailingTutorialController::LabelKey(ETutorial tutorial, const std::string& key) const
{
    const bool assembly = tutorial == ETutorial::InteriorAssembly;
    if (!assembly && tutorial != ETutorial::InteriorDisassembly)
        return key;
    std::shared_ptr<Career::GameJob> job;
    if (!_gameJobsSystem || !_gameJobsSystem->TryGetCurrentJob(job) || !job)
        return key;
    const bool mats = job->CleanMats.Enable;
    const bool seats = job->CleanSeats.Enable;
    const std::string what = mats && !seats ? "mats" : seats && !mats ? "seats" : "all";
    return std::string("detailing_tutorial_") + (assembly ? "assembly_" : "disassembly_") + what;
}

std::unique_ptr<ADetailingTutorialSubController> DetailingTutorialController::CreateSubController(ETutorial tutorial,
                                                                                                 const DetailingTutorialData& data)
{
    const int value = static_cast<int>(tutorial);
    // Checked before the switch, whose default would otherwise take a number outside the enum for
    // an eight-shape hint.
    if (value < 0 || value >= ETutorialCount)
        throw Engine::ArgumentOutOfRangeException("tutorial");
    switch (tutorial) {
    case ETutorial::CarLightsSpray:
    case ETutorial::CarMirrorsSpray:
    case ETutorial::WheelsSpray:
    case ETutorial::WindowsSpray:
        return std::make_unique<DetailingTutorialSubControllerSprayTap>(*this);
    // The game may be null, when the data is of another type or its reference is empty; the
    // sub-controller is made all the same.
    case ETutorial::WheelsBrushRimHoles: {
        const auto* game = Alternative<Engine::Ref<Detailing::Tools::RimHolesMiniGame>>(data);
        return std::make_unique<DetailingTutorialSubControllerRimHolesBrush>(*this, game ? game->get() : nullptr);
    }
    case ETutorial::WheelsBrushFender: {
        const auto* game = Alternative<Engine::Ref<Detailing::Tools::FenderCleaningMiniGame>>(data);
        return std::make_unique<DetailingTutorialSubControllerFenderBrush>(*this, game ? game->get() : nullptr);
    }
    // These hints cannot do without their points. The data can be of the wrong type or hold an
    // empty pointer, so both are tested; a null result means a hint with its label but no hand.
    case ETutorial::TrashCan:
    case ETutorial::InteriorDisassembly: {
        const auto* context = Alternative<std::shared_ptr<const TapAndHoldPointsOfInterestContext>>(data);
        if (!context || !*context) {
            Engine::Log::Error("Incorrect data type for tutorial: " + ETutorialName(tutorial));
            return nullptr;
        }
        return std::make_unique<DetailingTutorialSubControllerTapAndHoldPointsOfInterest>(*this, *context);
    }
    case ETutorial::InteriorAssembly: {
        const auto* objects = Alternative<TutorialObjects>(data);
        if (!objects) {
            Engine::Log::Error("The object list for tutorial " + ETutorialName(tutorial) + " is missing");
            return nullptr;
        }
        // Starts with layer 0 and the car interior, then adds the layer of each object that still
        // exists: one on layer 5 adds 32.
        int mask = 1 | (1 << Core::AppConstants::CarInteriorLayerIndex);
        for (const auto& object : *objects)
            if (object)
                mask |= 1 << object->layer();
        return std::make_unique<DetailingTutorialSubControllerTapAndHoldObject>(*this, *objects, mask, true);
    }
    // Here the object list may be absent: that is passed on as nullopt and not logged as an error.
    case ETutorial::ReplaceWindowHammer:
    case ETutorial::ReplaceWindowInsert: {
        const auto* objects = Alternative<TutorialObjects>(data);
        return std::make_unique<DetailingTutorialSubControllerTapAndHoldObject>(
            *this, objects ? std::optional<TutorialObjects>(*objects) : std::nullopt, 0, false);
    }
    case ETutorial::ContinueButton: {
        const auto* button = Alternative<Engine::Ref<Engine::Transform>>(data);
        return std::make_unique<DetailingTutorialSubControllerContinueButton>(*this, button ? button->get() : nullptr);
    }
    case ETutorial::OpenSingleChest: {
        const auto* chest = Alternative<Engine::Ref<Engine::Transform>>(data);
        return std::make_unique<DetailingTutorialSubControllerOpenSingleChest>(*this, chest ? chest->get() : nullptr);
    }
    // The tutorials without a case of their own share the eight-shaped movement.
    default:
        return std::make_unique<DetailingTutorialSubControllerEightShape>(*this);
    }
}

// Without a saved game nothing can be looked up or kept, so a hint then counts as new each time it
// is set.
void DetailingTutorialController::RememberSighting(ETutorial tutorial)
{
    auto game = _persistent ? _persistent->GetInstance<Persistent::GameState>() : nullptr;
    std::vector<ETutorial>* completed = nullptr;
    if (game) {
        if (!game->DetailingTutorialState)
            game->DetailingTutorialState = std::make_shared<DetailingTutorialState>();
        auto& list = game->DetailingTutorialState->CompletedTutorials;
        if (!list)
            list.emplace();
        // Points at the list inside the game state, so the push_back below changes the save itself
        // and not a copy.
        completed = &*list;
    }
    const bool seen = completed && std::find(completed->begin(), completed->end(), tutorial) != completed->end();
    if (seen) {
        // A known hint holds back: the hand comes after a delay, and input can dismiss it from the
        // start.
        _tutorialFirstTime = false;
        _showTimer = ShowDelay();
        return;
    }
    // A new hint shows its hand at the next update, and input cannot hide it until this time has
    // run down.
    _blockHideTimer = FIRST_TIME_TUTORIAL_MIN_TIME;
    _tutorialFirstTime = true;
    _showTimer = 0.0f;
    if (completed) {
        completed->push_back(tutorial);
        // Marked just when the list has grown, so that a repeated hint causes no save.
        _persistent->SetDirty<Persistent::GameState>();
    }
}

void DetailingTutorialController::Exit()
{
    if (_current)
        _current->Hide();
    _current.reset();
    _currentTutorial.reset();
    _labelTarget.Reset();
    _showLabel = false;
    // Switched off directly, since UpdateLabel returns early once _showLabel is false and would
    // leave the label on screen.
    SetLabelActive(false);
}

// Without a tutorial controller the onboarding counts as completed.
float DetailingTutorialController::ShowDelay() const
{
    const bool completed = !_tutorialController || _tutorialController->IsTutorialCompleted();
    return completed ? SHOW_DELAY : ONBOARDING_SHOW_DELAY;
}

bool DetailingTutorialController::Touching() const { return _inputManager && _inputManager->IsTouching(); }

bool DetailingTutorialController::InputBlocked() const { return _inputManager && _inputManager->BlockInput(); }

void DetailingTutorialController::SetLabelActive(bool active) { SetObjectActive(_detailingTutorialLabel.get(), active); }

void DetailingTutorialController::Update()
{
    const float deltaTime = Engine::Time::deltaTime();
    UpdateLabel(deltaTime);
    UpdateHand(deltaTime);
}

// The label has two states, each with its timer: shown until input dismisses it, then hidden until
// the player has been idle long enough.
void DetailingTutorialController::UpdateLabel(float deltaTime)
{
    if (!_showLabel || !_detailingTutorialLabel)
        return;
    if (LabelShown()) {
        _allowLabelToDisappearTimer += deltaTime;
        // Blocked input hides the label at once; a touch does so only after the minimum time, so
        // that a player in mid-stroke does not wipe it away unread. That time is restarted by
        // SetLabel and not when the label comes back.
        if (InputBlocked() || (_allowLabelToDisappearTimer >= _minLabelVisibleDuration && Touching())) {
            SetLabelActive(false);
            _showAgainLabelTimer = 0.0f;
        }
    } else {
        _showAgainLabelTimer += deltaTime;
        // A touch starts the wait again, so the idle time has to pass in one piece.
        if (Touching() || InputBlocked())
            _showAgainLabelTimer = 0.0f;
        if (_showAgainLabelTimer >= _showLabelAgainTime)
            SetLabelActive(true);
    }
    // Done while the label is hidden too, so it is already in place when it comes back.
    PlaceLabel();
}

void DetailingTutorialController::PlaceLabel()
{
    Engine::RectTransform* label = _detailingTutorialLabel->Rect();
    if (!label)
        return;
    // Stays in force without a target, camera or canvas, and when the target is off screen or its
    // point cannot be turned into canvas coordinates.
    Engine::Vector2 position = LabelRestPosition;
    if (Engine::Transform* target = _labelTarget.get(); target && _mainCamera && _canvasRectTransform) {
        const Engine::Vector3 screen =
            _mainCamera->WorldToScreenPoint(Ravkit::Modules::Utils::TransformUtils::GetCenterWorldPointByRenderers(*target));
        const Engine::Vector2 size = ScreenSize();
        // A point behind the camera projects mirrored onto the screen: it is off screen too.
        const bool onScreen = screen.z > 0.0f && screen.x >= 0.0f && screen.x < size.x && screen.y >= 0.0f && screen.y < size.y;
        Engine::Vector2 local;
        // The conversion runs for points on screen only, and local is read after it has succeeded.
        // The width is kept inside the canvas; the height follows the target as it is.
        if (onScreen && _canvasRectTransform->ScreenPointToLocalPoint({screen.x, screen.y}, local))
            position = {KeptOnCanvas(local.x, label->rect().width), local.y};
    }
    label->SetAnchoredPosition(position);
}

// Takes x as measured from the middle of the canvas. A canvas of 1000 and a label of 400 leave 300
// to either side, so 450 becomes 300. A label as wide as the canvas or wider is centred, because
// clamp needs its lower bound not to exceed the upper one.
float DetailingTutorialController::KeptOnCanvas(float x, float labelWidth) const
{
    // A target near a side would push the label's text off the screen.
    const float room = (_canvasRectTransform->rect().width - labelWidth) / 2.0f;
    return room <= 0.0f ? 0.0f : std::clamp(x, -room, room);
}

void DetailingTutorialController::UpdateHand(float deltaTime)
{
    if (!_current)
        return;
    // Runs from the first update after SetTutorial, whether or not the player touches anything.
    _blockHideTimer -= deltaTime;
    // Blocked input dismisses the hand whatever the hint says; a touch does not if the hint has
    // asked to stay, as one that is followed with the finger may.
    const bool dismissed = InputBlocked() || (Touching() && !_current->DisableHideOnInput());
    if (dismissed && (!_tutorialFirstTime || _blockHideTimer < 0.0f)) {
        // Set again in each frame the touch lasts, so the delay in effect counts from the moment
        // the finger is lifted.
        _showTimer = ShowDelay();
        _current->Hide();
    }
    if (_showTimer > 0.0f)
        _showTimer -= deltaTime;
    // Reached in every frame once the time is up; Show ignores the repeats.
    if (_showTimer <= 0.0f)
        _current->Show();
    _current->Update();
}

// Runs after the updates of the frame, so the caption follows where the hand is now and does not
// trail it by a frame.
void DetailingTutorialController::LateUpdate()
{
    if (_hand && _tutorialText)
        _tutorialText->rectTransform()->SetAnchoredPosition(_hand->anchoredPosition() + Engine::Vector2(0.0f, CaptionOffset));
}

} // namespace Tutorial
