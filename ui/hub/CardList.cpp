/*
 * Empties a scroll content and refills it with cards placed by row number. Clear resets the height
 * to 0 and each Spawn sets it from its own row alone, so rows should be spawned in ascending
 * order, starting at 0.
 */
#include "ui/hub/CardList.h"

#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/RectTransform.h"

namespace UI::CardList {

void Clear(Engine::RectTransform& content)
{
    // Runs backwards because detaching a card shortens the child list and shifts the later
    // indices.
    for (int i = content.childCount() - 1; i >= 0; --i) {
        Engine::GameObject* card = content.GetChild(i)->gameObject();
        // Gone from the list at once; destroyed at the end of the frame.
        card->SetActive(false);
        card->transform()->SetParent(nullptr, false);
        Engine::Destroy(card);
    }
    content.SetSizeDelta({content.sizeDelta().x, 0.0f});
}

Engine::GameObject* Spawn(Engine::DiContainer& container, const Engine::Template& card, Engine::RectTransform& content, int row,
                          float cardHeight, float spacing)
{
    Engine::GameObject* go = container.InstantiateWithInjection(card, &content);
    if (!go) return nullptr;
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(go->transform())) {
        rect->SetAnchorMin({0.5f, 1.0f});
        rect->SetAnchorMax({0.5f, 1.0f});
        rect->SetPivot({0.5f, 1.0f});
        // With a height of 100 and a spacing of 10, row 2 sits at -220 and the content becomes 330
        // high.
        rect->SetAnchoredPosition({0.0f, -(cardHeight + spacing) * static_cast<float>(row)});
    }
    content.SetSizeDelta({content.sizeDelta().x, (cardHeight + spacing) * static_cast<float>(row + 1)});
    return go;
}

} // namespace UI::CardList
