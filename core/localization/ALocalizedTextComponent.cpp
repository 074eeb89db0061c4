/*
 * Keeps a label's text in step with the current language. Enabling finds the label, fills it and
 * subscribes to language changes; disabling drops the subscription. Each refresh ends in the
 * subclass's UpdateText.
 */
#include "core/localization/ALocalizedTextComponent.h"

#include "core/localization/LabelTextTarget.h"
#include "core/localization/LocalizationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"

namespace Localization {

void ALocalizedTextComponent::SetLabel(Engine::Label* label)
{
    // Owner and interface pointer are cleared together; the next enable then searches the own
    // object again.
    if (!label) {
        _textOwner.Reset();
        _text = nullptr;
        return;
    }
    SetLabel(label->gameObject()->GetOrAddComponent<LabelTextTarget>());
}

void ALocalizedTextComponent::Awake()
{
    FindLabel();
}

void ALocalizedTextComponent::OnEnable()
{
    FindLabel();
    // Filling on every enable catches up with language changes missed while disabled.
    Refresh();
    _languageChanged = LocalizationSystem::OnLanguageChanged().Add([this] { Refresh(); });
}

void ALocalizedTextComponent::Start()
{
    if (auto* label = Label())
        label->SetFontAtlasPointFilter();
}

void ALocalizedTextComponent::OnDisable()
{
    _languageChanged.Reset();
}

void ALocalizedTextComponent::FindLabel()
{
    // A label that was set explicitly wins over the search.
    if (Label())
        return;
    // The first matching component wins, and both pointers must refer to it.
    for (auto& component : gameObject()->components()) {
        if (auto* label = dynamic_cast<ILocalizedTextTarget*>(component.get())) {
            _textOwner = component.get();
            _text = label;
            return;
        }
    }
    // A bare UI label gets its target here, so templates need not add one.
    if (auto* uiLabel = GetComponent<Engine::Label>())
        SetLabel(uiLabel);
}

void ALocalizedTextComponent::Refresh()
{
    auto* label = Label();
    if (!label) {
        Engine::Log::Error("No label to localize", name());
        return;
    }
    UpdateText(*label);
}

} // namespace Localization
