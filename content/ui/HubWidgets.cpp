/*
 * Assembles hub UI pieces from plain boxes and texts, places them under the parent passed in and
 * returns a component for the caller to adjust further. Button builds on Panel for its background
 * and on Line for its caption, so a change to either also changes the buttons. No state is kept
 * between calls.
 */
#include "content/ui/HubWidgets.h"

#include "content/ui/HubArt.h"
#include "content/ui/PanelWidgets.h"
#include "core/audio/ButtonClickSFX.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuild.h"
#include "ui/hub/common/LabelFitter.h"

namespace Content::HubWidgets {

using namespace Engine::UiBuild;

Engine::UiImage* Dim(Engine::Transform* parent, float alpha)
{
    Engine::UiImage* dim = Box("Dim", parent, Engine::Color(0.02f, 0.03f, 0.06f, alpha));
    dim->rectTransform()->Stretch();
    return dim;
}

Engine::UiImage* Panel(const std::string& name, Engine::Transform* parent, const Engine::Color& color, Engine::Vector2 anchor,
                       Engine::Vector2 size, Engine::Vector2 offset, int radius)
{
    Engine::UiImage* image = Box(name, parent, color);
    // The sprite is requested for the panel's own size with fractions cut off, so its corner
    // radius belongs to that size and resizing the panel later does not request a new one.
    image->SetSprite(HubArt::RoundedRect(static_cast<int>(size.x), static_cast<int>(size.y), radius));
    Place(image->gameObject(), anchor, size, offset);
    return image;
}

Engine::Label* Line(const std::string& name, Engine::Transform* parent, const std::string& key, float size, Engine::Vector2 anchor,
                    Engine::Vector2 box, Engine::Vector2 offset, Engine::TextAlignment alignment, const Engine::Color& color)
{
    Engine::Label* label = HubArt::WithTextSprites(Text(name, parent, "", size, alignment));
    label->SetWordWrapping(false);
    label->SetColor(color);
    label->SetRaycastTarget(false);
    Place(label->gameObject(), anchor, box, offset);
    // An empty key leaves the label blank and unlocalized, for callers that set the text
    // themselves.
    if (!key.empty()) PanelWidgets::Localize(label, key);
    // The fitter starts from the requested size. It relies on wrapping being off, since a wrapped
    // text would break into lines instead of overrunning its width.
    label->gameObject()->AddComponent<UI::LabelFitter>()->SetLabel(label, size);
    return label;
}

Engine::Label* Paragraph(const std::string& name, Engine::Transform* parent, const std::string& key, float size, Engine::Vector2 anchor,
                         Engine::Vector2 box, Engine::Vector2 offset)
{
    Engine::Label* label = HubArt::WithTextSprites(Text(name, parent, "", size, Engine::TextAlignment::Center));
    label->SetWordWrapping(true);
    label->SetRaycastTarget(false);
    label->SetColor(HubArt::Palette::Text);
    Place(label->gameObject(), anchor, box, offset);
    if (!key.empty()) PanelWidgets::Localize(label, key);
    return label;
}

Engine::Button* Button(const std::string& name, Engine::Transform* parent, const std::string& key, const Engine::Color& color,
                       Engine::Vector2 anchor, Engine::Vector2 size, Engine::Vector2 offset, float textSize)
{
    Engine::UiImage* image = Panel(name, parent, color, anchor, size, offset, 34);
    // The caption box is 48 narrower and 16 lower than the button, which keeps text off the
    // rounded edge: a 520 by 140 button gets a 472 by 124 box.
    Line("Label", image->transform(), key, textSize, {0.5f, 0.5f}, size - Engine::Vector2(48.0f, 16.0f));
    auto* button = image->gameObject()->AddComponent<Engine::Button>();
    button->SetTargetGraphic(image);
    Core::ButtonClickSFX::AddTo(*button);
    return button;
}

Engine::Button* CloseButton(Engine::Transform* card)
{
    Engine::UiImage* ring = Box("CloseButton", card, HubArt::Palette::Muted);
    ring->SetSprite(HubArt::Circle(112));
    Place(ring->gameObject(), {1.0f, 1.0f}, {112.0f, 112.0f}, {-40.0f, -40.0f});
    Engine::Label* x = Text("Label", ring->transform(), "X", 56.0f);
    x->rectTransform()->Stretch();
    // Leaves the ring, the button's target graphic, as the only one of the two that takes the
    // pointer.
    x->SetRaycastTarget(false);
    auto* button = ring->gameObject()->AddComponent<Engine::Button>();
    button->SetTargetGraphic(ring);
    Core::ButtonClickSFX::AddTo(*button);
    return button;
}

Engine::UiImage* Icon(const std::string& name, Engine::Transform* parent, std::shared_ptr<Engine::Sprite> sprite, Engine::Vector2 anchor,
                      Engine::Vector2 size, Engine::Vector2 offset)
{
    Engine::UiImage* image = Box(name, parent, Engine::Color::white());
    image->SetSprite(std::move(sprite));
    image->SetPreserveAspect(true);
    // Icons ignore the pointer by default; a caller that wants a tappable icon has to turn this
    // back on.
    image->SetRaycastTarget(false);
    Place(image->gameObject(), anchor, size, offset);
    return image;
}

// Meant for owners holding a single label: once more are added, the result depends on search
// order.
Engine::Label* LabelOf(Engine::Component* owner) { return owner->GetComponentInChildren<Engine::Label>(true); }

} // namespace Content::HubWidgets
