/*
 * Tracks the fingers on one button and lets a single one of them drive its hold timer. A press is
 * entered in the shared holds first, and the button starts holding only if it was accepted there
 * and no other finger holds it already. The game polls the timer and the released flag, and sends
 * the ring's fill back.
 */
#include "detailing/minigames/FenderCleaningSlotButton.h"

#include "core/haptics/VibrationsManager.h"
#include "detailing/minigames/FenderCleaningSlotHolds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/UiImage.h"

namespace Detailing::Tools {

void FenderCleaningSlotButton::Inject(Engine::DiContainer& container)
{
    _vibrationsManager = container.TryResolve<Core::VibrationsManager>();
}

void FenderCleaningSlotButton::SetProgressBarFill(float fill)
{
    if (_progressBarFill)
        _progressBarFill->SetFillAmount(fill);
}

void FenderCleaningSlotButton::ShowIdle(bool idle)
{
    if (_image)
        _image->SetEnabled(idle);
    if (_progressBar)
        _progressBar->gameObject()->SetActive(!idle);
}

void FenderCleaningSlotButton::OnEnable()
{
    ShowIdle(true);
    _holdingTimer = 0.0f;
    _holding = false;
    _holdingFinger = -1;
}

void FenderCleaningSlotButton::OnPointerDown(Engine::PointerEventData& data)
{
    if (_fingers.contains(data.PointerId))
        return;
    // Recorded before the answer is known, so a refused finger is also given back when it lifts or
    // the button is disabled.
    _fingers.insert(data.PointerId);
    const bool accepted = _holds ? _holds->Press(data.PointerId) : true;
    // A second finger on a held button uses up one of the two shared holds but neither restarts
    // the timer nor takes the hold over.
    if (!accepted || _holding)
        return;
    _holding = true;
    _holdingFinger = data.PointerId;
    ShowIdle(false);
    if (_vibrationsManager)
        _vibrationsManager->Light();
}

void FenderCleaningSlotButton::OnPointerUp(Engine::PointerEventData& data)
{
    if (!_fingers.erase(data.PointerId))
        return;
    if (_holds)
        _holds->Release(data.PointerId);
    // Lifting a finger that was refused or came second must not end the hold of the first.
    if (data.PointerId != _holdingFinger)
        return;
    _holdingTimer = 0.0f;
    _holding = false;
    _holdingFinger = -1;
    _released = true;
    ShowIdle(true);
}

void FenderCleaningSlotButton::Update()
{
    if (_holding)
        _holdingTimer += Engine::Time::deltaTime();
}

// The released flag is not raised here, so the game sees no release; the timer keeps its value
// until OnEnable resets it.
void FenderCleaningSlotButton::OnDisable()
{
    // The up of a finger still down will never reach a button that is gone.
    if (_holds)
        for (int finger : _fingers)
            _holds->Release(finger);
    _fingers.clear();
    _holding = false;
    _holdingFinger = -1;
}

} // namespace Detailing::Tools
