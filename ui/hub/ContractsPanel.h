#pragma once
// The contracts of the selected garage.
#include "core/ui/APanel.h"

namespace UI {

class ContractsPanel : public APanel {};

} // namespace UI
