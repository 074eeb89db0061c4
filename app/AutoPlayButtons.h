#pragma once
// What the scripted player sees of the screens: the buttons a finger could press right now,
// each with its object name and the screen point a tap would land on.
#include "engine/core/Vector2.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Button;
class World;
} // namespace Engine

namespace App {

struct TappableButton {
    Engine::Button* Button = nullptr;
    std::string Name;       // the button's object name
    Engine::Vector2 Center; // screen point at the middle of its rect
};

// Active, interactable buttons whose centre is on the screen and the front-most UI hit there belongs to (a
// button under a popup is not tappable), in hierarchy order.
std::vector<TappableButton> FindTappableButtons(Engine::World& world);

// The first button with this exact name, or null.
const TappableButton* FindButton(const std::vector<TappableButton>& buttons, std::string_view name);

// "A, B, C": for the stuck report.
std::string DescribeButtons(const std::vector<TappableButton>& buttons);

} // namespace App
