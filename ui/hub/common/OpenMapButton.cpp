/*
 * Shows the world map panel through the UI manager, which Inject must supply before the first
 * click.
 */
#include "ui/hub/common/OpenMapButton.h"

#include "engine/di/DiContainer.h"
#include "core/ui/UIManager.h"
#include "ui/hub/WorldMapPanel.h"

namespace UI {

void OpenMapButton::Inject(Engine::DiContainer& container)
{
    _uiManager = container.Resolve<UIManager>();
}

void OpenMapButton::Click()
{
    _uiManager->Show<WorldMapPanel>();
}

} // namespace UI
