#pragma once
// The tool-skin shop.
#include "core/ui/APanel.h"

namespace UI {

class ToolsSkinsPanel : public APanel {};

} // namespace UI
