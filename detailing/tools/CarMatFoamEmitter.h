#pragma once
// The mat foam emitter: sprays foam wherever its aim meets a surface (the mat's foam mask
// takes it), its nozzle turned toward where the finger is on the screen; its visual runs while
// a touch is held.
#include "detailing/tools/ADetailingTool.h"

namespace Engine {
class SpherePainter;
}

namespace Detailing::Tools {

class ICrosshairController;
class IToolVisualsShooting;
class ToolConstVibration;

class CarMatFoamEmitter : public ADetailingTool {
public:
    static constexpr float FollowFactor = 8.0f;
    static constexpr float TurnFactor = 4.5f;
    static constexpr float DistanceFromHit = 0.3f;

    // -- authored
    Engine::SpherePainter* _paintSphere = nullptr;
    ToolConstVibration* _toolConstVibration = nullptr;

    EToolsSet ToolsSet() const override { return EToolsSet::InteriorCleaningSet; }
    bool Shooting() const { return _shooting; }
    void SetShooting(bool shooting);

    void Inject(Engine::DiContainer& container) override;
    void Awake() override;

protected:
    void InitilizeTool() override;
    void OnUpdate() override;
    void OnSkinReloaded() override;

private:
    ICrosshairController* _crosshairController = nullptr;
    IToolVisualsShooting* _toolVisualsShooting = nullptr;
    RaycastSettings _raycastSettings;
    bool _shooting = false;
};

} // namespace Detailing::Tools
