/*
 * Drives a reward popup through showing, visible, hiding and hidden, with tweens for the tint and
 * the card. Show stores the opener's callback, and that callback leaves its slot either through an
 * accepted click or through ReleaseUnaccepted on an early close. The state gates both ends: clicks
 * count only when visible, and Hide ignores a popup already on its way out.
 */
#include "core/ui/rewards/ARewardPayoutPopup.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

#include <utility>

namespace UI {

void ARewardPayoutPopup::Awake()
{
    if (_acceptButton)
        _acceptButton->onClick().Add(this, &ARewardPayoutPopup::OnAcceptPressed);
    if (_root)
        _root->SetActive(false);
    // The tint's authored colour is its fully faded-in look.
    if (_backgroundTint)
        _tintMaxAlpha = _backgroundTint->color().a;
    // The authored place is stored before the card is moved, as both slides are measured from it.
    // A card at y 0 waits at -1200.
    if (_popup) {
        _popupInititialAnchoredPosition = _popup->localPosition();
        _popup->SetLocalPosition(_popupInititialAnchoredPosition - Engine::Vector3(0.0f, HiddenCardOffset, 0.0f));
    }
    SetTint(0.0f);
}

void ARewardPayoutPopup::Show(const Career::RewardPayout& /*payout*/, std::function<void()> onAccepted)
{
    // Ends a hide still in progress, which would otherwise deactivate the root under the new
    // payout.
    StopAllRoutines();
    _onAccepted = std::move(onAccepted);
    _state = EPopupState::Showing;
    if (_root)
        _root->SetActive(true);
    // Must follow the stop above: a hide's slide tween writes to a local of the stopped routine.
    // The new fade starts from the current tint, so it does not jump.
    KillTweens();
    Engine::Tweens::To<float>([this] { return _tintAlpha; }, [this](const float& a) { SetTint(a); }, 1.0f,
                              TintFadeDuration)
        .SetTarget(this);
    // With no card there is no slide to wait for, so the popup accepts clicks at once.
    if (!_popup) {
        _state = EPopupState::Visible;
        return;
    }
    Engine::Tweens::LocalMove(_popup, _popupInititialAnchoredPosition, SlideDuration)
        .SetEase(Engine::Ease::OutQuint)
        .OnComplete([this] { _state = EPopupState::Visible; });
}

void ARewardPayoutPopup::OnAcceptPressed()
{
    if (_state != EPopupState::Visible)
        return;
    // The callback is taken out before it runs, so a second click cannot run it again and Hide
    // finds nothing left to release.
    if (auto accepted = std::exchange(_onAccepted, nullptr))
        accepted();
    Hide();
}

void ARewardPayoutPopup::Hide()
{
    if (_state == EPopupState::Hidding || _state == EPopupState::Hidden)
        return;
    ReleaseUnaccepted();
    _state = EPopupState::Hidding;
    StartRoutine(Co_Hide());
}

Engine::Routine ARewardPayoutPopup::Co_Hide()
{
    co_await Co_BaseHide();
}

// Waits for the slide only; the tint needs 0.3 seconds against the card's 0.4, so it has time to
// finish before the root is switched off. Without a card the root goes off at once.
Engine::Routine ARewardPayoutPopup::Co_BaseHide()
{
    KillTweens();
    Engine::Tweens::To<float>([this] { return _tintAlpha; }, [this](const float& a) { SetTint(a); }, 0.0f,
                              TintFadeDuration)
        .SetTarget(this);
    if (_popup) {
        bool slid = false;
        Engine::Tweens::LocalMove(_popup, _popupInititialAnchoredPosition - Engine::Vector3(0.0f, HiddenCardOffset, 0.0f),
                                  SlideDuration)
            .SetEase(Engine::Ease::InQuint)
            .OnComplete([&slid] { slid = true; });
        co_await Engine::WaitUntil([&slid] { return slid; });
    }
    if (_root)
        _root->SetActive(false);
    _state = EPopupState::Hidden;
}

void ARewardPayoutPopup::OnDestroy()
{
    ReleaseUnaccepted();
}

void ARewardPayoutPopup::ReleaseUnaccepted()
{
    // The reward flow waits for this action before its next payout.
    if (auto pending = std::exchange(_onAccepted, nullptr)) {
        Engine::Log::Warning("Reward popup closed without being accepted");
        pending();
    }
}

// The argument is a share of the authored alpha: with an authored 0.6, a value of 0.5 gives 0.3.
void ARewardPayoutPopup::SetTint(float alpha)
{
    _tintAlpha = alpha;
    if (_backgroundTint)
        _backgroundTint->SetAlpha(_tintMaxAlpha * alpha);
}

// The tint tween is registered under this popup and the slide under the card, so both targets have
// to be killed.
void ARewardPayoutPopup::KillTweens()
{
    Engine::Tweens::Kill(this);
    if (_popup)
        Engine::Tweens::Kill(_popup.get());
}

} // namespace UI
