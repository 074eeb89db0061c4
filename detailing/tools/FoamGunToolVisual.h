#pragma once
// The foam gun: its spray takes the colour of the foam its skin leaves on the car.
#include "detailing/tools/GenericShootingTool.h"

namespace Detailing::Tools {

class FoamGunToolVisual : public GenericShootingTool {
public:
    void Start() override;
};

} // namespace Detailing::Tools
