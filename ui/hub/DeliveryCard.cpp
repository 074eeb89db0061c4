/*
 * Writes the duration and the gold of one delivery type onto a card. SetParts chooses the type and
 * the labels, Inject supplies the settings, and Initialize combines them with the job's reward, so
 * it has to come last. A missing label is skipped, while missing settings are logged and leave the
 * card unchanged.
 */
#include "ui/hub/DeliveryCard.h"

#include "career/parking/GameJobDeliverySettings.h"
#include "core/localization/LabelLocalizationUtils.h"
#include "core/ui/LabelTextTarget.h"
#include "engine/core/Format.h"
#include "engine/core/TimeSpan.h"
#include "engine/di/DiContainer.h"

#include <cmath>

namespace UI {

void DeliveryCard::Inject(Engine::DiContainer& container)
{
    _gameJobDeliverySettings = container.Resolve<Career::GameJobDeliverySettings>();
}

void DeliveryCard::SetParts(Career::EJobPriceType deliveryType, Engine::Button* button, Engine::Label* rewardGold,
                            Engine::Label* duration)
{
    _deliveryType = deliveryType;
    _button = button;
    _rewardGoldText = rewardGold;
    _durationText = duration;
}

void DeliveryCard::Initialize(int goldReward)
{
    if (!_gameJobDeliverySettings) {
        Engine::Log::Error("DeliveryCard has no delivery settings", name());
        return;
    }
    const Career::DeliverySettings& settings = _gameJobDeliverySettings->Get(_deliveryType);
    if (_durationText) {
        LabelTextTarget target(*_durationText);
        // Zero or a negative duration means the car is delivered at once; otherwise 3725 seconds
        // reads 01:02:05.
        if (settings.DurationInSeconds <= 0)
            Localization::LabelLocalizationUtils::SetLocalizedTextUsingKey(target, "job_completed_instant");
        else
            Localization::LabelLocalizationUtils::SetLocalizedText(
                target, Engine::TimeSpan::FromSeconds(settings.DurationInSeconds).ToString("hh\\:mm\\:ss"));
    }
    if (_rewardGoldText) {
        // Fractions are rounded down: a multiplier of 1.5 on a reward of 25 gives 37.5 and shows
        // 37.
        const auto gold = static_cast<long long>(std::floor(settings.DeliveryGoldMultiplier * static_cast<float>(goldReward)));
        _rewardGoldText->SetText(std::to_string(gold) + "<sprite=2>");
    }
}

} // namespace UI
