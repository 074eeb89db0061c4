/*
 * Stands between a button and the performance overlay: the overlay is handed in first, and each
 * toggle is then forwarded to it.
 */
#pragma once
// Developer tool: switches the performance overlay.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "core/devtools/PerformanceOverlay.h"

namespace Core::DevTools {

class DebugPanelController : public Engine::Component {
public:
    void SetOverlay(PerformanceOverlay* overlay) { _overlay = overlay; }
    void ToggleOsd();

private:
    Engine::Ref<PerformanceOverlay> _overlay;
};

} // namespace Core::DevTools
