/*
 * Writes the looked-up text directly, leaving the label's right-to-left flag as it is.
 */
#include "core/localization/LocalizedText.h"

#include "core/localization/LocalizationSystem.h"

namespace Localization {

void LocalizedText::UpdateText(ILocalizedTextTarget& label)
{
    label.SetText(LocalizationSystem::Get(Key));
}

} // namespace Localization
