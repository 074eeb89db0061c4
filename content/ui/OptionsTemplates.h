#pragma once
// The options screen and the panel that asks to allow notifications.
#include "core/ui/PanelState.h"

#include <vector>

namespace Content {

std::vector<UI::ManagedPanelRegistrationData> OptionsTemplates();

} // namespace Content
