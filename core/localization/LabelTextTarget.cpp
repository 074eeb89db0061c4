/*
 * Forwards each write to the Label on the same object. The label is looked up again on every call,
 * so nothing is cached, and a call without a label only logs an error.
 */
#include "core/localization/LabelTextTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Font.h"
#include "engine/ui/Label.h"

namespace Localization {

Engine::Label* LabelTextTarget::label() const
{
    auto* found = GetComponent<Engine::Label>();
    if (found == nullptr)
        Engine::Log::Error("No Label next to the localized text target", name());
    return found;
}

void LabelTextTarget::SetText(const std::string& text)
{
    if (Engine::Label* l = label())
        l->SetText(text);
}

void LabelTextTarget::SetRightToLeft(bool rightToLeft)
{
    if (Engine::Label* l = label())
        l->SetRightToLeft(rightToLeft);
}

void LabelTextTarget::SetFontAtlasPointFilter()
{
    // The filter is set on the font's atlas, so other labels sharing that font object get it too.
    if (Engine::Label* l = label())
        if (std::shared_ptr<Engine::Font> font = l->font())
            font->atlas().SetFilterMode(Engine::FilterMode::Point);
}

} // namespace Localization
