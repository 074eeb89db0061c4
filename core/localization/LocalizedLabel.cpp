/*
 * Looks the key up anew on each update, so the text follows the selected language.
 */
#include "core/localization/LocalizedLabel.h"

#include "core/localization/LabelLocalizationUtils.h"

namespace Localization {

void LocalizedLabel::UpdateText(ILocalizedTextTarget& label)
{
    LabelLocalizationUtils::SetLocalizedTextUsingKey(label, _key);
}

} // namespace Localization
