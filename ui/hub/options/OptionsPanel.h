#pragma once
// The options screen: a fading panel holding the option controls, which do the work.
#include "core/ui/CanvasGroupFadeInOutPanel.h"

namespace UI {

class OptionsPanel : public CanvasGroupFadeInOutPanel {};

} // namespace UI
