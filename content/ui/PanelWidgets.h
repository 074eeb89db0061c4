#pragma once
// Widgets the code-made panels share: a coloured button with a label (it clicks through the UI
// manager's click sound), a dimmed backdrop and a card.
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

#include <string>

namespace Content::PanelWidgets {

Engine::Button* MakeButton(const std::string& name, Engine::Transform* parent, const std::string& text,
                           const Engine::Color& color, Engine::Vector2 anchor, Engine::Vector2 size, Engine::Vector2 offset,
                           float textSize = 48.0f);
// A button whose label shows the text of a localization key in the selected language.
Engine::Button* MakeKeyButton(const std::string& name, Engine::Transform* parent, const std::string& key,
                              const Engine::Color& color, Engine::Vector2 anchor, Engine::Vector2 size, Engine::Vector2 offset,
                              float textSize = 48.0f);
// Makes the label show the text of the key, following language changes; returns the label.
Engine::Label* Localize(Engine::Label* label, const std::string& key);
// A full-screen dim behind a popup.
Engine::UiImage* Dim(Engine::Transform* parent, float alpha = 0.6f);
Engine::UiImage* Card(const std::string& name, Engine::Transform* parent, Engine::Vector2 size, Engine::Vector2 offset = {});

} // namespace Content::PanelWidgets
