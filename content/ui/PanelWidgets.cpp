/*
 * Provides the plain building blocks for panels: coloured buttons, localized labels, a backdrop
 * and a centred card. The keyed button is an ordinary button whose empty label is then bound to a
 * localization key.
 */
#include "content/ui/PanelWidgets.h"

#include "core/audio/ButtonClickSFX.h"
#include "core/localization/LocalizedLabel.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiBuild.h"

namespace Content::PanelWidgets {

using namespace Engine::UiBuild;

Engine::Button* MakeButton(const std::string& name, Engine::Transform* parent, const std::string& text,
                           const Engine::Color& color, Engine::Vector2 anchor, Engine::Vector2 size, Engine::Vector2 offset,
                           float textSize)
{
    Engine::UiImage* image = Box(name, parent, color);
    Place(image->gameObject(), anchor, size, offset);
    // The label is stretched over the button, so it follows the button's size.
    Text("Label", image->transform(), text, textSize)->rectTransform()->Stretch();
    auto* button = image->gameObject()->AddComponent<Engine::Button>();
    // The button's own box is its target graphic, so background and button stay on one object.
    button->SetTargetGraphic(image);
    Core::ButtonClickSFX::AddTo(*button);
    return button;
}

Engine::Button* MakeKeyButton(const std::string& name, Engine::Transform* parent, const std::string& key,
                              const Engine::Color& color, Engine::Vector2 anchor, Engine::Vector2 size, Engine::Vector2 offset,
                              float textSize)
{
    Engine::Button* button = MakeButton(name, parent, "", color, anchor, size, offset, textSize);
    // This relies on MakeButton having put a Label beneath the button; if that child goes away,
    // there is nothing to localize.
    Localize(button->GetComponentInChildren<Engine::Label>(true), key);
    return button;
}

// Each call adds another LocalizedLabel component, so call it once per label.
Engine::Label* Localize(Engine::Label* label, const std::string& key)
{
    auto* localized = label->gameObject()->AddComponent<Localization::LocalizedLabel>();
    localized->SetKey(key);
    localized->SetLabel(label);
    return label;
}

// The box is black, so alpha alone sets the strength: the default of 0.6 lets 40 percent of the
// picture behind show through.
Engine::UiImage* Dim(Engine::Transform* parent, float alpha)
{
    Engine::UiImage* dim = Box("Dim", parent, Engine::Color(0.0f, 0.0f, 0.0f, alpha));
    dim->rectTransform()->Stretch();
    return dim;
}

Engine::UiImage* Card(const std::string& name, Engine::Transform* parent, Engine::Vector2 size, Engine::Vector2 offset)
{
    Engine::UiImage* card = Box(name, parent, Engine::Color(0.12f, 0.13f, 0.17f, 0.96f));
    Place(card->gameObject(), Engine::Vector2(0.5f, 0.5f), size, offset);
    return card;
}

} // namespace Content::PanelWidgets
