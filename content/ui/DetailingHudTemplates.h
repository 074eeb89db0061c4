#pragma once
// The templates of the detailing HUD and controls: the top bar and the stage panels, the camera
// view buttons and the continue button (managed panels), and the hold ring and the crosshair
// that live on the main canvas for the whole game.
#include "core/ui/PanelState.h"

#include <vector>

namespace Engine {
class Transform;
} // namespace Engine

namespace Content {

std::vector<UI::ManagedPanelRegistrationData> DetailingHudTemplates();
// The hold ring and the crosshair under the canvas (bound by the UI installer).
void BuildDetailingControls(Engine::Transform* canvas);

} // namespace Content
