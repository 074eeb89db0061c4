#pragma once
// The templates of the hub's and detailing's panels, registered with the UI manager by the
// full names of their classes.
#include "core/ui/PanelState.h"

#include <vector>

namespace Content {

std::vector<UI::ManagedPanelRegistrationData> GamePanelTemplates();

} // namespace Content
