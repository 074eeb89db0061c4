/*
 * Redraws a garage pin from its stored GarageInfo and the player's owned garages whenever it is
 * enabled, and forwards button clicks while AllowClick is set. SetParts has to come before Awake,
 * which subscribes to the button, and SetGarageInfo before OnEnable, which reads the type, name
 * and id. OnEnable and AnimateGarageOwnedIcon both drive the owned badge's scale, so each first
 * kills the tweens running on it.
 */
#include "ui/hub/WorldMapGarage.h"

#include "career/garages/OwnedGarageInfo.h"
#include "career/garages/OwnedGaragesManager.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cctype>

namespace UI {

void WorldMapGarage::Inject(Engine::DiContainer& container) { _ownedGarages = container.Resolve<Career::OwnedGaragesManager>(); }

void WorldMapGarage::Awake()
{
    if (_parts.Button)
        _click = _parts.Button->onClick().Add([this] {
            if (AllowClick && _onClicked) _onClicked();
        });
}

void WorldMapGarage::OnEnable()
{
    if (_parts.SelectedGlow) _parts.SelectedGlow->gameObject()->SetActive(false);
    if (_parts.OwnedIcon) {
        // A pop cut short by hiding the pin could leave the badge at a partial scale, so it
        // returns to full size here.
        Engine::Tweens::Kill(_parts.OwnedIcon->transform());
        _parts.OwnedIcon->transform()->SetLocalScale(Engine::Vector3::one());
    }
    const bool partner = _garageInfo.GarageType == Career::GarageInfo::EGarageType::Vexmor;
    switch (_garageInfo.GarageType) {
    case Career::GarageInfo::EGarageType::Normal:
        if (_parts.GarageIcon) _parts.GarageIcon->SetSprite(_parts.NormalSprite);
        break;
    case Career::GarageInfo::EGarageType::Vexmor:
        if (_parts.GarageIcon) _parts.GarageIcon->SetSprite(_parts.PartnerSprite);
        break;
    default: throw Engine::ArgumentOutOfRangeException("GarageType");
    }
    if (_parts.PartnerLabel) _parts.PartnerLabel->gameObject()->SetActive(partner);
    if (_parts.NameLabel) {
        _parts.NameLabel->gameObject()->SetActive(!partner);
        std::string name = _garageInfo.StudioName;
        // The lambda takes unsigned char because toupper is undefined for negative values; the
        // conversion goes byte by byte.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        if (!partner) _parts.NameLabel->SetText(name);
    }
    // Without the manager the garage counts as not owned: the badge is hidden and the glow stays
    // off as set above.
    const bool owned = _ownedGarages && _ownedGarages->TryGetOwnedGarage(_garageInfo.Id) != nullptr;
    if (owned) {
        if (Career::OwnedGarageInfo* selected = _ownedGarages->TryGetSelectedGarage(); selected && _parts.SelectedGlow)
            _parts.SelectedGlow->gameObject()->SetActive(selected->GarageId == _garageInfo.Id);
    }
    if (_parts.OwnedIcon) _parts.OwnedIcon->SetActive(owned);
    AllowClick = true;
}

void WorldMapGarage::AnimateGarageOwnedIcon(float delay)
{
    if (!_parts.OwnedIcon) return;
    _parts.OwnedIcon->SetActive(true);
    Engine::Transform* icon = _parts.OwnedIcon->transform();
    Engine::Tweens::Kill(icon);
    icon->SetLocalScale(Engine::Vector3::zero());
    Engine::Sequence& pop = Engine::Tweens::NewSequence();
    // With a delay of 0.5 the badge stays invisible until 0.5 s, overshoots to 1.1 at 0.7 s and
    // settles at 1 at 0.9 s.
    pop.AppendInterval(delay);
    pop.Append(Engine::Tweens::Scale(icon, Engine::Vector3::one() * 1.1f, 0.2f));
    pop.Append(Engine::Tweens::Scale(icon, Engine::Vector3::one(), 0.2f));
    // Ties the sequence to the icon, the same key the Kill calls use.
    pop.SetTarget(icon);
}

} // namespace UI
