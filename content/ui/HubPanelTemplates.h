#pragma once
// The templates of the hub screens (main bar, world map and its popups, parking, jobs list),
// registered with the UI manager by the full names of their classes, and the preview rig.
#include "core/ui/PanelState.h"
#include "engine/di/Template.h"

#include <vector>

namespace Content {

std::vector<UI::ManagedPanelRegistrationData> HubPanelTemplates();
// The preview renderer's rig: camera, light and PreviewGeneratorController, far below the world.
Engine::Template PreviewSceneTemplate();

} // namespace Content
