#pragma once
// Presents a newly unlocked tool set; its continue action runs once when the player closes it.
#include "core/ui/APanel.h"
#include "detailing/tools/EToolsSet.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

#include <functional>

namespace UI {

class NewToolsSetUnlockedPanel : public APanel {
public:
    void SetParts(Engine::Label* title, Engine::Button* continueButton);
    void SetToolsPreview(Detailing::Tools::EToolsSet set);
    void SetContinueCallback(std::function<void()> callback) { _continueCallback = std::move(callback); }
    Detailing::Tools::EToolsSet ShownSet() const { return _set; }
    // The player closes the popup.
    void Continue();

private:
    Engine::Ref<Engine::Label> _title;
    Detailing::Tools::EToolsSet _set = Detailing::Tools::EToolsSet::ExteriorCleaningSet;
    std::function<void()> _continueCallback;
    Engine::ScopedSubscription _continueSubscription;
};

} // namespace UI
