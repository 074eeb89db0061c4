#pragma once
// The hard-dirt polisher: grinds away the patch the stage gives it while the finger moves over
// that patch, spinning and buzzing while the patch has anything left; off the patch it follows
// the body.
#include "detailing/tools/ADetailingTool.h"
#include "detailing/tools/PointerMovement.h"

namespace Cars::CarElements {
class IHardDirt;
}

namespace Detailing::Tools {

class IToolVisualsShooting;
class ToolConstVibration;

class HardDirtPolisher : public ADetailingTool {
public:
    static constexpr float RemovePerSecond = 0.4f;

    // -- authored
    ToolConstVibration* _toolConstVibration = nullptr;

    EToolsSet ToolsSet() const override { return EToolsSet::PolishingSet; }

    // The patch being polished; set by the stage.
    Cars::CarElements::IHardDirt* TargetDirt = nullptr;

protected:
    void InitilizeTool() override;
    void OnUpdate() override;
    void OnSkinReloaded() override;

private:
    void SetRunning(bool running);

    PointerMovement _movement;
    float _toolSpeed = 1.0f;
    IToolVisualsShooting* _toolVisualsShooting = nullptr;
};

} // namespace Detailing::Tools
