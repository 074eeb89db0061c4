/*
 * Fetches a key's text where a key is given, then writes it to the label, shaped first if the
 * selected language needs it.
 */
#include "core/localization/LabelLocalizationUtils.h"

#include "engine/text/RtlShaper.h"

namespace Localization {

void LabelLocalizationUtils::SetLocalizedText(ILocalizedTextTarget& label, const std::string& text)
{
    // Shaping already puts the text in drawing order, so the label must not reorder it again.
    label.SetRightToLeft(false);
    if (LocalizationSystem::IsRightToLeft())
        label.SetText(Engine::RtlShaper::Shape(text));
    else
        label.SetText(text);
}

void LabelLocalizationUtils::SetLocalizedTextUsingKey(ILocalizedTextTarget& label, std::string_view key)
{
    SetLocalizedText(label, LocalizationSystem::Get(key));
}

} // namespace Localization
