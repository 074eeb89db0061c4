#pragma once
// The hub's bottom bar. Its detailing button starts the current job's detailing.
#include "core/ui/APanel.h"
#include "ui/hub/MainPanelButton.h"

namespace UI {

class MainPanel : public APanel {
public:
    void SetDetailingButton(MainPanelButton* button) { _detailingButton = button; }
    MainPanelButton* DetailingButton() const { return _detailingButton.get(); }

private:
    Engine::Ref<MainPanelButton> _detailingButton;
};

} // namespace UI
