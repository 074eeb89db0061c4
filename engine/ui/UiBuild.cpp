/*
 * Builds UI objects in code, each starting from Node, which gives the object the RectTransform
 * that the other helpers rely on. The helpers add a graphic or canvas on top and return the new
 * component or object, so callers can adjust it further.
 */
#include "engine/ui/UiBuild.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace Engine::UiBuild {

Engine::GameObject* Node(const std::string& name, Engine::Transform* parent, bool active)
{
    Engine::GameObject* go = Engine::GameObject::Create(name, parent, active);
    go->AddComponent<Engine::RectTransform>();
    return go;
}

// The cast is unchecked: the object's transform must already be a RectTransform, as it is for
// objects from Node.
Engine::RectTransform* Rect(Engine::GameObject* go)
{
    return static_cast<Engine::RectTransform*>(go->transform());
}

void Place(Engine::GameObject* go, Engine::Vector2 anchor, Engine::Vector2 size, Engine::Vector2 offset)
{
    Engine::RectTransform* rect = Rect(go);
    // Both anchors sit on one point, so the size delta is the whole size and not a difference from
    // the parent's size.
    rect->SetAnchors(anchor, anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
}

Engine::GameObject* Placed(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor, Engine::Vector2 size,
                           Engine::Vector2 offset)
{
    Engine::GameObject* go = Node(name, parent);
    Place(go, anchor, size, offset);
    return go;
}

Engine::UiImage* Box(const std::string& name, Engine::Transform* parent, const Engine::Color& color)
{
    auto* image = Node(name, parent)->AddComponent<Engine::UiImage>();
    image->SetColor(color);
    return image;
}

Engine::Label* Text(const std::string& name, Engine::Transform* parent, const std::string& text, float size,
                    Engine::TextAlignment alignment)
{
    auto* label = Node(name, parent)->AddComponent<Engine::Label>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetAlignment(alignment);
    // Keeps the text from taking pointer hits meant for the graphic under it.
    label->SetRaycastTarget(false);
    return label;
}

Engine::GameObject* CanvasRoot(const std::string& name, Engine::Transform* parent, int sortingOrder, bool active)
{
    Engine::GameObject* root = Node(name, parent, active);
    root->AddComponent<Engine::Canvas>()->SetSortingOrder(sortingOrder);
    root->AddComponent<Engine::CanvasScaler>();
    return root;
}

} // namespace Engine::UiBuild
