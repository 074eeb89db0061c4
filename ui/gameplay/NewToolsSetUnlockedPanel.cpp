/*
 * Shows the name of a tool set and, on continue, hides itself before running the stored action.
 */
#include "ui/gameplay/NewToolsSetUnlockedPanel.h"

#include "detailing/tools/EToolsSet.h"

namespace UI {

void NewToolsSetUnlockedPanel::SetParts(Engine::Label* title, Engine::Button* continueButton)
{
    _title = title;
    // The button is required, while the title may be null.
    _continueSubscription = continueButton->onClick().Add([this] { Continue(); });
}

void NewToolsSetUnlockedPanel::SetToolsPreview(Detailing::Tools::EToolsSet set)
{
    _set = set;
    if (_title) _title->SetText(std::string("New tools: ") + Detailing::Tools::ToString(set));
}

void NewToolsSetUnlockedPanel::Continue()
{
    Hide();
    // Once: a second press finds no action.
    auto callback = std::move(_continueCallback);
    // Cleared before the call, so the action can set a follow-up without losing it.
    _continueCallback = nullptr;
    if (callback) callback();
}

} // namespace UI
