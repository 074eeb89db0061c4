#pragma once
namespace UI {
class UIManager;
} // namespace UI

namespace Content {

// The main scene's UI canvas: the UI manager with its static panels and managed templates,
// the reward popups and the scene's exit-on-back handler.
UI::UIManager* BuildMainCanvas();

} // namespace Content
