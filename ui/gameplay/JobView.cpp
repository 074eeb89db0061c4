/*
 * Fills a job card from a job and reports a press on its accept buttons. Setup drives the work:
 * the price type picks a style, the style picks the background and text colour, and the price and
 * wallet decide which button shows and how it looks. Inject must run before Setup, which uses the
 * car collection and wallet unchecked, and SpawnIcon reuses the text colour that Setup stored.
 * Missing widgets are skipped.
 */
#include "ui/gameplay/JobView.h"

#include "car/CarInfo.h"
#include "career/jobs/GameJob.h"
#include "career/wallet/IWalletService.h"
#include "core/catalogues/CarsCollection.h"
#include "core/ui/LabelTextTarget.h"
#include "core/localization/LabelLocalizationUtils.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuild.h"
#include "ui/gameplay/CarPreviewIcon.h"

#include <algorithm>
#include <string>

namespace UI {

void JobView::Inject(Engine::DiContainer& container)
{
    _carsCollection = container.Resolve<Core::Catalogues::CarsCollection>();
    _walletService = container.Resolve<Career::IWalletService>();
}

void JobView::Awake()
{
    // All four buttons raise the same event, since Setup shows the one that fits the job.
    // OnAccepted is read at press time, so it can be assigned after Awake.
    for (Engine::Button* button : {_parts.AcceptButton, _parts.AcceptVideoButton, _parts.AcceptPremiumButton, _parts.AcceptGoldButton})
        if (button)
            _clicks.push_back(button->onClick().Add([this] {
                if (OnAccepted) OnAccepted();
            }));
}

Engine::Color JobView::GetTextColor(Cars::ERarity rarity) const
{
    switch (rarity) {
    case Cars::ERarity::Common:
    case Cars::ERarity::Rare: return _parts.DefaultBackgroundTextColor;
    case Cars::ERarity::Legendary: return _parts.LegendaryBackgroundTextColor;
    }
    // Reached only by a value outside the three cases; the switch has no default.
    throw Engine::ArgumentOutOfRangeException("rarity");
}

void JobView::SetBackground(Cars::ERarity rarity)
{
    std::shared_ptr<Engine::Sprite> sprite;
    switch (rarity) {
    case Cars::ERarity::Common: sprite = _parts.BackgroundStandard; break;
    case Cars::ERarity::Rare: sprite = _parts.BackgroundRare; break;
    case Cars::ERarity::Legendary: sprite = _parts.BackgroundLegendary; break;
    default: throw Engine::ArgumentOutOfRangeException("rarity");
    }
    if (_parts.Background) _parts.Background->SetSprite(sprite);
}

void JobView::Setup(const std::shared_ptr<Career::GameJob>& gameJob)
{
    const Career::GameJob& job = *gameJob;
    // The car may be null: the name then falls back to the car's id and the preview keeps what it
    // had.
    const Cars::CarInfo* car = _carsCollection->Get(job.Car.Id);
    // The rarity here is a visual style chosen by the price type, not by the car: gold gives
    // Common, premium Rare and video Legendary.
    Cars::ERarity style = Cars::ERarity::Common;
    switch (job.PriceType) {
    case Career::EJobPriceType::Gold:
        JobPriceType = Career::EJobPriceType::Gold;
        JobPrice = job.PriceGold;
        style = Cars::ERarity::Common;
        break;
    case Career::EJobPriceType::Premium:
        JobPriceType = Career::EJobPriceType::Premium;
        JobPrice = job.PricePremium;
        style = Cars::ERarity::Rare;
        break;
    case Career::EJobPriceType::Video:
        JobPriceType = Career::EJobPriceType::Video;
        // A video job costs no currency, so the public price is zero.
        JobPrice = 0;
        style = Cars::ERarity::Legendary;
        break;
    // Thrown before any public field or widget has been changed.
    default: throw Engine::ArgumentOutOfRangeException("PriceType");
    }
    // Stored as well as applied below, because icons spawned later take the same tint. An icon
    // spawned before Setup would be white.
    _currentTextColor = GetTextColor(style);
    // A localized name: shaped when the language is written right to left.
    if (_parts.CarName) {
        LabelTextTarget target(*_parts.CarName);
        Localization::LabelLocalizationUtils::SetLocalizedText(target, car ? car->CarName() : job.Car.Id);
    }
    if (car && _parts.CarPreview) {
        _parts.CarPreview->Setup(car->CarPreviewIconSprites);
        _parts.CarPreview->SetColor(job.Car.PaintColor);
    }
    SetBackground(style);
    for (Engine::Label* label : {_parts.CarName, _parts.JobDetailsText, _parts.RewardText, _parts.GoldRewardText})
        if (label) label->SetColor(_currentTextColor);
    if (_parts.GoldRewardText) _parts.GoldRewardText->SetText(std::to_string(job.RewardGold));
    if (_parts.ExpRewardText) _parts.ExpRewardText->SetText("+" + std::to_string(job.RewardExp) + "exp");

    const bool gold = job.PriceType == Career::EJobPriceType::Gold;
    auto show = [](Engine::Button* button, bool shown) {
        if (button) button->gameObject()->SetActive(shown);
    };
    // A free job is a gold job with price 0. So gold at 0 shows AcceptButton, gold at 250 shows
    // AcceptGoldButton, and the other two buttons stay hidden.
    show(_parts.AcceptButton, gold && job.PriceGold == 0);
    show(_parts.AcceptGoldButton, gold && job.PriceGold > 0);
    show(_parts.AcceptVideoButton, job.PriceType == Career::EJobPriceType::Video);
    show(_parts.AcceptPremiumButton, job.PriceType == Career::EJobPriceType::Premium);
    if (_parts.PremiumPrice) _parts.PremiumPrice->SetText(std::to_string(job.PricePremium));
    if (_parts.GoldPrice) _parts.GoldPrice->SetText(std::to_string(job.PriceGold));

    auto spriteOf = [this](bool grey) { return grey ? _parts.ButtonGraySprite : _parts.ButtonGreenSprite; };
    // Grey only changes the picture; the button is not disabled here. With a price of 100, a
    // wallet of 80 gives grey and a wallet of exactly 100 gives green.
    if (_parts.AcceptGoldButton)
        if (auto* image = _parts.AcceptGoldButton->GetComponent<Engine::UiImage>())
            image->SetSprite(spriteOf(gold && _walletService->Gold() < job.PriceGold));
    if (_parts.AcceptPremiumButton)
        if (auto* image = _parts.AcceptPremiumButton->GetComponent<Engine::UiImage>())
            image->SetSprite(spriteOf(job.PriceType == Career::EJobPriceType::Premium && _walletService->Premium() < job.PricePremium));
}

Engine::UiImage* JobView::SpawnIcon(const std::shared_ptr<Engine::Sprite>& sprite)
{
    if (!_parts.JobDetails) return nullptr;
    Engine::GameObject* root = Engine::UiBuild::Node("Icon Root", _parts.JobDetails);
    Engine::UiImage* icon = Engine::UiBuild::Box("Icon", root->transform(), _currentTextColor);
    icon->SetSprite(sprite);
    const Engine::Vector2 size = sprite ? sprite->size() : Engine::Vector2(60.0f, 60.0f);
    // Scales the longer side to 60 and keeps the aspect: 120 by 60 gets scale 0.5 and becomes 60
    // by 30, while 30 by 15 is enlarged to the same size. The floor of 1 prevents a division by
    // zero for an empty sprite.
    const float scale = 60.0f / std::max({size.x, size.y, 1.0f});
    icon->rectTransform()->SetSizeDelta(size * scale);
    return icon;
}

} // namespace UI
