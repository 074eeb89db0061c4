#pragma once
// The seat spray paint: its can follows the aim a little off the surface and paints the seat's
// damage texture back to clean where it points; it vibrates while it sprays, though not before
// the first touch of an activation.
#include "detailing/tools/ADetailingTool.h"

namespace Engine {
class SpherePainter;
}

namespace Detailing::Tools {

class ICrosshairController;
class ToolConstVibration;

class SeatSprayPaint : public ADetailingTool {
public:
    static constexpr float FollowFactor = 10.0f;

    // -- authored
    float _offsetFromHit = 0.2f;
    Engine::SpherePainter* _paintSphere = nullptr;
    ToolConstVibration* _toolConstVibration = nullptr;

    EToolsSet ToolsSet() const override { return EToolsSet::StainRemovalSet; }
    bool Shooting() const { return _shooting; }

    void Inject(Engine::DiContainer& container) override;
    void Awake() override;

protected:
    void InitilizeTool() override;
    void OnUpdate() override;
    void PlaceAtInitialPosition() override;

private:
    void SetShooting(bool shooting);

    ICrosshairController* _crosshairController = nullptr;
    bool _blockShootingUntilFirstInput = false;
    bool _shooting = false;
};

} // namespace Detailing::Tools
