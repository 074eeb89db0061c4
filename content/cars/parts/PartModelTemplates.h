#pragma once
// The tuning parts' models, registered under "parts/...": add-ons (lips, splitters, diffusers,
// scoops, vents, spoilers, a tow hook) modelled a unit wide and scaled by their mount point,
// and replacements (mirrors for the left side, steering wheels). Material 0 of each takes
// the car's paint; 1 is black trim, 2 chrome or mirror glass.
#include "engine/di/Template.h"

#include <vector>

namespace Content::Parts {

std::vector<Engine::Template> PartModelTemplates();

} // namespace Content::Parts
