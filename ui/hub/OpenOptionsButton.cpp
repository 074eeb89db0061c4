/*
 * Asks the UI manager to show the options panel on a click, and deactivates its own object on
 * enable when the manager has no state for that panel id.
 */
#include "ui/hub/OpenOptionsButton.h"

#include "core/ui/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"

namespace UI {

void OpenOptionsButton::Inject(Engine::DiContainer& container) { _uiManager = container.Resolve<UIManager>(); }

void OpenOptionsButton::OnEnable()
{
    if (!_uiManager->FindState(PanelId)) gameObject()->SetActive(false);
}

void OpenOptionsButton::Click() { _uiManager->Show(PanelId); }

} // namespace UI
