#pragma once
// The rim-holes brush: no input of its own; the rim-holes game pushes it into a hole while the
// hole's button is held (the cleaning motion sampled by the hold's progress), clears the mud
// there when the hole is done and pulls it out again. The skin model rides under its brush.
#include "detailing/tools/ADetailingTool.h"
#include "engine/animation/AnimationClip.h"

namespace Engine {
class ParticleSystem;
class SpherePainter;
} // namespace Engine

namespace Detailing::Tools {

class WheelRimHolesBrush : public ADetailingTool {
public:
    static constexpr float ParticlesFrom = 0.7f;
    static constexpr float HoleDistance = 0.2f;
    static constexpr float MoveOutDistance = 2.0f;
    static constexpr float MoveOutSeconds = 0.5f;

    // -- authored
    Engine::Ref<Engine::Transform> _brush;
    Engine::Ref<Engine::SpherePainter> _paintSphere;
    Engine::Ref<Engine::ParticleSystem> _brushParticleSystem;
    Engine::AnimationClip _cleanHoleAnimationClip;
    Engine::Ref<Engine::Transform> _brushParent;

    EToolsSet ToolsSet() const override { return EToolsSet::WheelCleaningSet; }

    void CleanHole(Engine::Transform& hole, float t);
    void HitPaint(Engine::Transform& hole);
    void MoveOut();

    void Awake() override;

protected:
    void InitilizeTool() override;
    void DeInitializeTool() override;
    void PlaceAtInitialPosition() override {}
    void OnSkinReloaded() override;

private:
    // Where the model lived before it rode under the brush.
    Engine::Ref<Engine::Transform> _modelHome;
};

} // namespace Detailing::Tools
