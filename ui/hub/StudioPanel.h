#pragma once
// The studio screen: the selected garage and its upgrades.
#include "core/ui/APanel.h"

namespace UI {

class StudioPanel : public APanel {};

} // namespace UI
