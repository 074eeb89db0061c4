#pragma once
// Base of the popup that presents one reward payout: the tint fades in and the card slides up;
// the accept button works only once the card is in place, runs the opener's action once and
// slides the card out again.
#include "career/rewards/RewardPayout.h"
#include "core/ui/rewards/EPopupState.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"

#include <functional>

namespace UI {

class ARewardPayoutPopup : public Engine::Component {
public:
    static constexpr float TintFadeDuration = 0.3f;
    static constexpr float SlideDuration = 0.4f;
    static constexpr float HiddenCardOffset = 1200.0f; // how far below its place the card waits

    // -- authored (set by the template)
    void SetRoot(Engine::GameObject* root) { _root = root; }
    void SetPopupCard(Engine::Transform* card) { _popup = card; }
    void SetBackgroundTint(Engine::UiImage* tint) { _backgroundTint = tint; }
    void SetAcceptButton(Engine::Button* button) { _acceptButton = button; }

    EPopupState State() const { return _state; }
    float TintAlpha() const { return _tintAlpha; }

    virtual void Show(const Career::RewardPayout& payout, std::function<void()> onAccepted);
    void Hide();
    // The accept button's click.
    void OnAcceptPressed();

    void Awake() override;
    void OnDestroy() override;

protected:
    virtual Engine::Routine Co_Hide();
    Engine::Routine Co_BaseHide();

private:
    void SetTint(float alpha);
    void KillTweens();
    // A popup closed before the player accepted it still lets its opener go on, once.
    void ReleaseUnaccepted();

    Engine::Ref<Engine::GameObject> _root;
    Engine::Ref<Engine::Transform> _popup;
    Engine::Ref<Engine::UiImage> _backgroundTint;
    Engine::Ref<Engine::Button> _acceptButton;
    std::function<void()> _onAccepted;
    Engine::Vector3 _popupInititialAnchoredPosition;
    float _tintAlpha = 0.0f;
    float _tintMaxAlpha = 1.0f;
    EPopupState _state = EPopupState::Hidden;
};

} // namespace UI
