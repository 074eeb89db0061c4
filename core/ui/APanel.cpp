/*
 * Toggles the active flag of the panel's own object.
 */
#include "core/ui/APanel.h"

#include "engine/core/GameObject.h"

namespace UI {

void APanel::Show()
{
    gameObject()->SetActive(true);
}

void APanel::Hide()
{
    gameObject()->SetActive(false);
}

} // namespace UI
