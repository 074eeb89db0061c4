/*
 * Passes the toggle on to the overlay, if there is one.
 */
#include "core/devtools/DebugPanelController.h"

#include "core/devtools/PerformanceOverlay.h"

namespace Core::DevTools {

void DebugPanelController::ToggleOsd()
{
    if (_overlay) _overlay->Toggle();
}

} // namespace Core::DevTools
