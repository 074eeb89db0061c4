#pragma once
// The screens that close a job: the job-completed screen with its delivery cards, and the
// popup that shows what a delivery paid.
#include "core/ui/PanelState.h"

#include <vector>

namespace Content {

std::vector<UI::ManagedPanelRegistrationData> JobCompletedTemplates();

} // namespace Content
