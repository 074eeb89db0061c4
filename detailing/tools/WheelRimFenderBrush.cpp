/*
 * Glides the brush to each position it is given and bursts particles there. A new move replaces
 * the one in progress, and putting the tool away ends it.
 */
#include "detailing/tools/WheelRimFenderBrush.h"

#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"

namespace Detailing::Tools {

void WheelRimFenderBrush::Move(const Engine::Vector3& position, const Engine::Vector3& forward, const Engine::Vector3& up)
{
    if (Engine::Transform* model = ToolTransform()) {
        // Moves may come faster than the 0.1 s glide, so the old one ends before the next starts.
        // The rotation is set at once.
        Engine::Tweens::Kill(model);
        Engine::Tweens::Move(model, position, MoveSeconds);
        model->SetRotation(Engine::Quaternion::LookRotation(forward, up));
    }
    if (_brushParticleSystem) {
        // The burst appears at the destination, ahead of the model still gliding there.
        _brushParticleSystem->transform()->SetPosition(position);
        _brushParticleSystem->Emit(ParticlesPerMove);
    }
}

void WheelRimFenderBrush::DeInitializeTool()
{
    if (Engine::Transform* model = ToolTransform())
        Engine::Tweens::Kill(model);
    ADetailingTool::DeInitializeTool();
}

} // namespace Detailing::Tools
