#pragma once
// The building blocks of the hub screens' templates, all in the hub palette: rounded panels,
// rounded buttons with a localized label, labels that carry the inline icons and shrink to
// their width, icons and pills.
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"

#include <memory>
#include <string>

namespace Content::HubWidgets {

// The anchors the templates place things by.
namespace Anchors {
inline constexpr Engine::Vector2 Center{0.5f, 0.5f};
inline constexpr Engine::Vector2 Top{0.5f, 1.0f};
inline constexpr Engine::Vector2 Bottom{0.5f, 0.0f};
inline constexpr Engine::Vector2 Left{0.0f, 0.5f};
inline constexpr Engine::Vector2 Right{1.0f, 0.5f};
} // namespace Anchors

// The darkened screen behind a popup.
Engine::UiImage* Dim(Engine::Transform* parent, float alpha = 0.72f);

// A rounded rectangle placed at anchor + offset.
Engine::UiImage* Panel(const std::string& name, Engine::Transform* parent, const Engine::Color& color, Engine::Vector2 anchor,
                       Engine::Vector2 size, Engine::Vector2 offset = {}, int radius = 36);
// A one-line label with the inline icons that shrinks to its width; with a key it shows the
// key's text and follows the language.
Engine::Label* Line(const std::string& name, Engine::Transform* parent, const std::string& key, float size, Engine::Vector2 anchor,
                    Engine::Vector2 box, Engine::Vector2 offset = {}, Engine::TextAlignment alignment = Engine::TextAlignment::Center,
                    const Engine::Color& color = Engine::Color(0.96f, 0.96f, 0.98f, 1.0f));
// A wrapped paragraph.
Engine::Label* Paragraph(const std::string& name, Engine::Transform* parent, const std::string& key, float size, Engine::Vector2 anchor,
                         Engine::Vector2 box, Engine::Vector2 offset = {});
// A rounded button with a label (a localization key, or none for a label filled later).
Engine::Button* Button(const std::string& name, Engine::Transform* parent, const std::string& key, const Engine::Color& color,
                       Engine::Vector2 anchor, Engine::Vector2 size, Engine::Vector2 offset, float textSize = 52.0f);
// The round close button of a popup's top right corner.
Engine::Button* CloseButton(Engine::Transform* card);
Engine::UiImage* Icon(const std::string& name, Engine::Transform* parent, std::shared_ptr<Engine::Sprite> sprite, Engine::Vector2 anchor,
                      Engine::Vector2 size, Engine::Vector2 offset = {});
// The label of a button or panel made by these helpers.
Engine::Label* LabelOf(Engine::Component* owner);

} // namespace Content::HubWidgets
