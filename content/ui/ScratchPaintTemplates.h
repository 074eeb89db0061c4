#pragma once
// The scratch repaint's panels: the controls along the bottom (swatches, brush sizes, paint
// gauge, restart, find-helper and done buttons), the refill popup and the done question.
#include "core/ui/PanelState.h"

#include <vector>

namespace Content {

std::vector<UI::ManagedPanelRegistrationData> ScratchPaintTemplates();

} // namespace Content
