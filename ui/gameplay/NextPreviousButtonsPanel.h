#pragma once
// The previous and next camera-view buttons of a detailing stage.
#include "core/ui/APanel.h"

namespace UI {

class NextPreviousButtonsPanel : public APanel {};

} // namespace UI
