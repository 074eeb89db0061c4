#pragma once
// The scratches lamp: held over the car it shows the scratches of the body that carries its
// target scratch, more the longer it shines.
#include "detailing/tools/ADetailingTool.h"

namespace Cars::CarElements {
class CarPaintScratch;
}

namespace Detailing::Tools {

class ExteriorScratchesLamp : public ADetailingTool {
public:
    // -- authored
    float _offsetFromHit = 0.1f;

    EToolsSet ToolsSet() const override { return EToolsSet::PolishingSet; }

    // The scratch being worked on; set by the stage.
    Cars::CarElements::CarPaintScratch* Target = nullptr;

    void Awake() override;

protected:
    void InitilizeTool() override;
    void OnUpdate() override;
    void OnSkinReloaded() override;

private:
    RaycastSettings _raycastSettings;
    float _toolSpeed = 1.0f;
};

} // namespace Detailing::Tools
