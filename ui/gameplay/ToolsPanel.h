#pragma once
// The tools screen: tool sets and their upgrades.
#include "core/ui/APanel.h"

namespace UI {

class ToolsPanel : public APanel {};

} // namespace UI
