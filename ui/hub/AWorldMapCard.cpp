/*
 * Remembers the card's scale in Awake, forwards button clicks to the derived class's Click, and
 * lets AnimateIn grow the card from zero to that scale. The button has to be set before Awake,
 * where the click is wired.
 */
#include "ui/hub/AWorldMapCard.h"

#include "career/auctions/AuctionsSystem.h"
#include "core/ui/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/tween/Tweens.h"

namespace UI {

void AWorldMapCard::Inject(Engine::DiContainer& container)
{
    _uiManager = container.Resolve<UIManager>();
    _auctionsSystem = container.TryResolve<Career::AuctionsSystem>();
}

void AWorldMapCard::Awake()
{
    _scale = transform()->localScale();
    if (_button) _click = _button->onClick().Add([this] { Click(); });
}

void AWorldMapCard::AnimateIn()
{
    gameObject()->SetActive(true);
    transform()->SetLocalScale(Engine::Vector3::zero());
    // An earlier pop is dropped first, so two tweens never drive the scale together.
    Engine::Tweens::Kill(transform());
    Engine::Tweens::Scale(transform(), _scale, PopSeconds).SetEase(Engine::Ease::InOutQuad);
}

} // namespace UI
