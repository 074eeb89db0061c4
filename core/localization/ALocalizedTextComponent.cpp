#include "core/localization/ALocalizedTextComponent.h"

#include "core/localization/LocalizationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Localization {

void ALocalizedTextComponent::Awake()
{
    FindLabel();
}

void ALocalizedTextComponent::OnEnable()
{
    FindLabel();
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
    if (Label())
        return;
    for (auto& component : gameObject()->components()) {
        if (auto* label = dynamic_cast<ILocalizedTextTarget*>(component.get())) {
            _textOwner = component.get();
            _text = label;
            return;
        }
    }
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
