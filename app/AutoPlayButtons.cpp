/*
 * Finds the buttons a tap would reach and the point to tap. FindTappableButtons walks the scenes
 * and keeps a button that is active, interactable, centred on the screen and hit first by a ray
 * there. FindButton and DescribeButtons work on the list it returns.
 */
#include "app/AutoPlayButtons.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/io/Device.h"

namespace App {

namespace {

// The mean of the four corners, hence 0.25; depth is dropped. The result is used directly as a
// screen point.
Engine::Vector2 CenterOf(const Engine::RectTransform& rect)
{
    const auto corners = rect.GetWorldCorners();
    Engine::Vector2 sum;
    for (const auto& corner : corners) sum = sum + Engine::Vector2(corner.x, corner.y);
    return sum * 0.25f;
}

// The front-most hit at the point is the button itself or something inside it (its label).
bool IsFrontMostAt(const Engine::EventSystem& events, const Engine::Button& button, Engine::Vector2 point)
{
    const auto hits = events.RaycastAll(point);
    if (hits.empty()) return false;
    // Climbs from the hit object through its parents; a popup in front that is not inside the
    // button never leads to it and ends at false.
    for (const Engine::GameObject* go = hits.front().gameObject; go; go = go->parent())
        if (go == button.gameObject()) return true;
    return false;
}

bool OnScreen(Engine::Vector2 point)
{
    return point.x >= 0.0f && point.y >= 0.0f && point.x <= static_cast<float>(Engine::Device::screenWidth()) &&
           point.y <= static_cast<float>(Engine::Device::screenHeight());
}

} // namespace

std::vector<TappableButton> FindTappableButtons(Engine::World& world)
{
    std::vector<TappableButton> found;
    const Engine::EventSystem& events = Engine::EventSystem::Of(world);
    for (Engine::Scene* scene : world.scenes()) {
        for (Engine::GameObject* root : scene->GetRootGameObjects()) {
            for (Engine::Button* button : root->GetComponentsInChildren<Engine::Button>()) {
                // The plain checks come first, so that a ray is cast just for buttons that pass
                // them.
                if (!button->isActiveAndEnabled() || !button->IsInteractable()) continue;
                auto* rect = dynamic_cast<Engine::RectTransform*>(button->transform());
                if (!rect) continue;
                const Engine::Vector2 center = CenterOf(*rect);
                if (!OnScreen(center)) continue; // slid out of view
                if (IsFrontMostAt(events, *button, center)) found.push_back({button, button->gameObject()->name(), center});
            }
        }
    }
    return found;
}

// The pointer goes into the given list, so it is good until that list is changed or destroyed.
const TappableButton* FindButton(const std::vector<TappableButton>& buttons, std::string_view name)
{
    for (const auto& button : buttons)
        if (button.Name == name) return &button;
    return nullptr;
}

std::string DescribeButtons(const std::vector<TappableButton>& buttons)
{
    if (buttons.empty()) return "none";
    std::string text;
    for (const auto& button : buttons) text += (text.empty() ? "" : ", ") + button.Name;
    return text;
}

} // namespace App
