#pragma once
// The scratches lamp: its light cone is hidden until the lamp controller shows it.
#include "detailing/tools/ADetailingToolVisuals.h"

namespace Detailing::Tools {

class LampDetailingToolVisual : public ADetailingToolVisuals {
public:
    Engine::Transform* _lightVolume = nullptr;

    void Awake() override;
    void SetLightVolumeVisibility(bool visible);
};

} // namespace Detailing::Tools
