#pragma once
// The card lists of the hub screens: rebuilt from the data on every refresh, one card spawned
// and injected per item, stacked from the top of the scroll content.
#include "engine/di/Template.h"

namespace Engine {
class DiContainer;
class GameObject;
class RectTransform;
} // namespace Engine

namespace UI::CardList {

// Destroys every card under the content.
void Clear(Engine::RectTransform& content);
// The card of that row, placed below the rows above it; the content grows to hold it.
Engine::GameObject* Spawn(Engine::DiContainer& container, const Engine::Template& card, Engine::RectTransform& content, int row,
                          float cardHeight, float spacing);

} // namespace UI::CardList
