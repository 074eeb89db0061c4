#pragma once
// Tool models with nothing beyond placement: each tool kind still has its own model class.
#include "detailing/tools/ADetailingToolVisuals.h"

namespace Detailing::Tools {

class ClothDetailingToolVisual : public ADetailingToolVisuals {};
class SandpaperDetailingToolVisual : public ADetailingToolVisuals {};
class VacuumDetailingToolVisual : public ADetailingToolVisuals {};

} // namespace Detailing::Tools
