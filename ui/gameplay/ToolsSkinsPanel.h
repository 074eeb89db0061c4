#pragma once
// The tool-skin shop; it opens on the skins of SelectedTool, which the stage in play sets on
// the panel type whether or not the shop is loaded.
#include "core/ui/APanel.h"
#include "detailing/tools/EDetailingTool.h"

namespace UI {

class ToolsSkinsPanel : public APanel {
public:
    static inline Detailing::Tools::EDetailingTool SelectedTool = Detailing::Tools::EDetailingTool::FoamGun;
};

} // namespace UI
