/*
 * Turns a price into label text: the currency picks the format key, and the amount joined with its
 * sprite tag becomes the single argument.
 */
#include "ui/hub/common/PriceInfoText.h"

#include "core/localization/LabelLocalizationUtils.h"
#include "core/ui/LabelTextTarget.h"
#include "engine/core/Exceptions.h"

namespace UI {

using Localization::LabelLocalizationUtils;

void PriceInfoText::Initialize(const Career::PriceInfo& price)
{
    if (!_label) return;
    LabelTextTarget target(*_label);
    switch (price.CurrencyType) {
    case Career::ECurrencyType::Gold:
        // Zero or less gold shows the free text, while 250 passes "250 <sprite=2>" to the gold
        // format. Premium has no free case, so a premium price of 0 still shows its number.
        if (price.Value <= 0)
            LabelLocalizationUtils::SetLocalizedTextUsingKey(target, _keys.Free);
        else
            LabelLocalizationUtils::FormatLocalizedText(target, _keys.Gold, std::to_string(price.Value) + GOLD_SPRITE);
        return;
    case Career::ECurrencyType::Premium:
        LabelLocalizationUtils::FormatLocalizedText(target, _keys.Premium, std::to_string(price.Value) + PREMIUM_SPRITE);
        return;
    case Career::ECurrencyType::RewardedVideo:
        LabelLocalizationUtils::FormatLocalizedText(target, _keys.Video, std::string(VIDEO_SPRITE));
        return;
    }
    // Each case returns, so only another currency value gets here; without a label the method has
    // already left and nothing is thrown.
    throw Engine::NotImplementedException("Currency is not supported.");
}

} // namespace UI
