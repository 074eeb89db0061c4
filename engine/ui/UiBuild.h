#pragma once
// Small builders for code-made UI: rect nodes placed by anchors, boxes, labels and canvas roots.
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

#include <string>

namespace Engine::UiBuild {

Engine::GameObject* Node(const std::string& name, Engine::Transform* parent, bool active = true);
Engine::RectTransform* Rect(Engine::GameObject* go);
// Anchored at one point of the parent (0..1), sized in UI units, offset from that point.
void Place(Engine::GameObject* go, Engine::Vector2 anchor, Engine::Vector2 size, Engine::Vector2 offset = {});
// A new node placed as Place does.
Engine::GameObject* Placed(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor, Engine::Vector2 size,
                           Engine::Vector2 offset = {});
Engine::UiImage* Box(const std::string& name, Engine::Transform* parent, const Engine::Color& color);
Engine::Label* Text(const std::string& name, Engine::Transform* parent, const std::string& text, float size,
                    Engine::TextAlignment alignment = Engine::TextAlignment::Center);
// A root with its own overlay canvas at that sorting order, scaled from 1080 x 1920.
Engine::GameObject* CanvasRoot(const std::string& name, Engine::Transform* parent, int sortingOrder, bool active);

} // namespace Engine::UiBuild
