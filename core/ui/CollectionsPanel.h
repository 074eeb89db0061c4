#pragma once
// The collections screen (achievements and cars). Only its type exists so far, so what
// watches shown panels can tell it apart; the screen fills it in.
#include "core/ui/CanvasGroupFadeInOutPanel.h"

namespace UI {

class CollectionsPanel : public CanvasGroupFadeInOutPanel {};

} // namespace UI
