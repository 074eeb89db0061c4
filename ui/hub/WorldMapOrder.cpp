/*
 * Presents one job as a map pin and forwards its clicks. Initialize looks up the car, compares its
 * tier with the engine's current one, dresses the widgets to match and stores the job and
 * callback; the handler subscribed in Awake then calls that callback. Update animates the root
 * from the _pulse flag set by Initialize and the _baseScale captured in Awake. Inject has to run
 * before Initialize, and SetParts before Awake.
 */
#include "ui/hub/WorldMapOrder.h"

#include "car/CarInfo.h"
#include "career/jobs/GameJob.h"
#include "core/catalogues/CarsCollection.h"
#include "core/facade/QZVEngine.h"
#include "core/localization/LabelLocalizationUtils.h"
#include "core/ui/LabelTextTarget.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "ui/gameplay/CarPreviewIcon.h"
#include "ui/hub/common/CharacterPortrait.h"
#include "ui/hub/common/PriceInfoText.h"

#include <cmath>
#include <cstdint>

namespace UI {

using Localization::LabelLocalizationUtils;

namespace {

int RarityNumber(Cars::ERarity rarity)
{
    switch (rarity) {
    case Cars::ERarity::Common: return 1;
    case Cars::ERarity::Rare: return 2;
    case Cars::ERarity::Legendary: return 3;
    }
    throw Engine::ArgumentOutOfRangeException("Rarity");
}

} // namespace

void WorldMapOrder::Inject(Engine::DiContainer& container)
{
    _carsCollection = container.Resolve<Core::Catalogues::CarsCollection>();
    _qzvEngine = container.Resolve<Core::QZVEngine>();
}

void WorldMapOrder::Awake()
{
    // The x scale stands for all three axes, since Update writes a uniform scale.
    if (_parts.Root) _baseScale = _parts.Root->localScale().x;
    if (_parts.Button)
        _click = _parts.Button->onClick().Add([this] {
            if (AllowClick && _onClicked) _onClicked();
        });
}

void WorldMapOrder::OnEnable()
{
    AllowClick = true;
    // The pins breathe out of step; the phase takes no draw from the seeded global sequence.
    const auto seed = static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(this) >> 4) * 2654435761u;
    // Sixteen bits of the mixed address divided by 65535 give a phase between 0 and 1, fixed for
    // this object.
    _pulseOffset = static_cast<float>((seed >> 8) & 0xffffu) / 65535.0f;
}

void WorldMapOrder::Update()
{
    if (!_parts.Root) return;
    float scale = _baseScale;
    if (_pulse) {
        // Maps the sine from -1..1 to 0..1, so the pin only grows from its base: a sine of 0 gives
        // t = 0.5 and a scale of 1.035 times the base.
        const float t = Engine::Mathf::Clamp01((std::sin(_pulseOffset + PulseSpeed * Engine::Time::time()) + 1.0f) / 2.0f);
        scale = _baseScale * (1.0f + PulseAmount * t);
    }
    // Written even without a pulse, so a pin that becomes locked in mid-breath returns to its base
    // size.
    _parts.Root->SetLocalScale(Engine::Vector3(scale, scale, scale));
}

void WorldMapOrder::Initialize(const std::shared_ptr<Career::GameJob>& job, std::function<void()> onClicked)
{
    const Cars::CarInfo* car = _carsCollection->Get(job->Car.Id);
    // A car missing from the catalogue counts as tier 1 and, for the label below, as Common.
    const int tier = car ? car->Tier : 1;
    Engine::Color background;
    Engine::Color text = _parts.DefaultTextColor;
    // The tier colours follow the way the job is paid for, not the car's tier, which only decides
    // the lock.
    switch (job->PriceType) {
    case Career::EJobPriceType::Gold: background = _parts.Tier1Color; break;
    case Career::EJobPriceType::Video: background = _parts.Tier2Color; break;
    case Career::EJobPriceType::Premium:
        background = _parts.Tier3Color;
        text = _parts.Tier3TextColor;
        break;
    default: throw Engine::ArgumentOutOfRangeException("PriceType");
    }
    if (_parts.TierBackground) _parts.TierBackground->SetColor(background);
    if (_parts.TierLabel) {
        _parts.TierLabel->SetColor(text);
        LabelTextTarget target(*_parts.TierLabel);
        LabelLocalizationUtils::FormatLocalizedText(target, "tier", RarityNumber(car ? car->Rarity : Cars::ERarity::Common));
    }
    // With a current tier of 2, a tier 3 car is locked and a tier 2 car is not. Both outcomes are
    // written out in full below, because a pin is initialized again for other jobs and has to drop
    // the look of an earlier lock.
    _locked = _qzvEngine->GetCurrentCarsTier() < tier;
    // The car's picture keeps its own tinting material.
    for (Engine::UiImage* image : gameObject()->GetComponentsInChildren<Engine::UiImage>(true))
        if (!image->GetComponent<CarPreviewIcon>()) image->SetMaterial(_locked ? _parts.GrayscaleMaterial : nullptr);
    if (_parts.LockImage) _parts.LockImage->gameObject()->SetActive(_locked);
    if (_parts.PopupImage) {
        _parts.PopupImage->SetSprite(_locked ? _parts.RequiresLevelSprite : _parts.DefaultSprite);
        _parts.PopupImage->SetNativeSize();
    }
    if (_parts.RequiresLevelRoot) _parts.RequiresLevelRoot->SetActive(_locked);
    if (_parts.RequiresLevelLabel) {
        LabelTextTarget target(*_parts.RequiresLevelLabel);
        LabelLocalizationUtils::FormatLocalizedText(target, "playerlevel_text", tier);
    }
    _pulse = !_locked;
    if (_parts.CharacterBackground) _parts.CharacterBackground->SetActive(!_locked);
    // The car and its price read at a glance on the pin.
    if (car && _parts.CarPreview) {
        _parts.CarPreview->Setup(car->CarPreviewIconSprites);
        _parts.CarPreview->SetColor(job->Car.PaintColor);
    }
    if (_parts.PriceLabel)
        if (auto* price = _parts.PriceLabel->GetComponent<PriceInfoText>()) {
            // A video job shows the rewarded video currency with an amount of 0 in place of the
            // job's own price.
            if (job->PriceType == Career::EJobPriceType::Video)
                price->Initialize({Career::ECurrencyType::RewardedVideo, 0});
            else
                price->Initialize(job->GetPriceInfo());
        }
    if (_parts.Character) _parts.Character->Show(job->CustomerId);
    // Stored last, so an unknown price type, which throws above, leaves the previous job and
    // callback in place.
    _gameJob = job;
    _onClicked = std::move(onClicked);
}

} // namespace UI
