/*
 * Places the brush in front of a wheel hole, plays its cleaning clip by a progress value from the
 * caller, paints the hole and backs away. The skin model is borrowed: OnSkinReloaded hangs it
 * under _brushParent so that it follows the brush, and DeInitializeTool returns it to the parent
 * kept in _modelHome. CleanHole and MoveOut both move the tool's own transform, so each ends the
 * running tween first.
 */
#include "detailing/tools/WheelRimHolesBrush.h"

#include "core/AppConstants.h"
#include "detailing/tools/ToolsSystem.h"
#include "engine/core/Transform.h"
#include "engine/paint/SpherePainter.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"

namespace Detailing::Tools {

void WheelRimHolesBrush::Awake()
{
    if (_paintSphere)
        _paintSphere->SetGroup(Core::AppConstants::PaintableGroupCarWheelRimMudMask);
    ADetailingTool::Awake();
}

void WheelRimHolesBrush::InitilizeTool()
{
    ADetailingTool::InitilizeTool();
    // The painted radius is the set's Range stat; without a tool system the painter keeps the
    // radius it has.
    if (_paintSphere && Tools())
        _paintSphere->SetRadius(Tools()->GetStat(EToolsSet::WheelCleaningSet, EToolStatType::Range));
}

void WheelRimHolesBrush::OnSkinReloaded()
{
    Engine::Transform* model = ToolTransform();
    // A model already under _brushParent must not pass, or _modelHome would be overwritten with
    // the brush itself and the real home lost.
    if (!model || !_brushParent || model->parent() == _brushParent.get())
        return;
    _modelHome = model->parent();
    model->SetParent(_brushParent.get(), false);
    model->SetLocalPositionAndRotation(Engine::Vector3::zero(), Engine::Quaternion::identity());
}

void WheelRimHolesBrush::DeInitializeTool()
{
    // The skins manager keeps its models under its own object; give this one back first. When
    // that object is gone (the scene unloading) so is the manager: the model ends with the brush.
    if (Engine::Transform* model = ToolTransform(); model && model->parent() == _brushParent.get()) {
        if (_modelHome)
            model->SetParent(_modelHome.get(), false);
        else
            SetToolVisuals(nullptr);
    }
    _modelHome = nullptr;
    if (_brushParticleSystem)
        _brushParticleSystem->Stop();
    // The base runs last, after the model has been handed back.
    ADetailingTool::DeInitializeTool();
}

void WheelRimHolesBrush::CleanHole(Engine::Transform& hole, float t)
{
    // Once started, the particles run until MoveOut or DeInitializeTool, even if t drops again.
    if (t >= ParticlesFrom && _brushParticleSystem && !_brushParticleSystem->isPlaying())
        _brushParticleSystem->Play();
    Engine::Transform* own = transform();
    Engine::Tweens::Kill(own);
    // The brush looks against the hole's forward axis from a point along it: with forward (0, 0,
    // 1) it sits at +z of the hole and faces -z.
    own->SetForward(-hole.forward());
    own->SetPosition(hole.position() + hole.forward() * HoleDistance);
    // The pose follows t directly instead of running on its own clock: a 2 s clip at t = 0.25
    // shows the pose at 0.5 s.
    if (_brush)
        _cleanHoleAnimationClip.SampleAnimation(*_brush, _cleanHoleAnimationClip.length() * t);
}

void WheelRimHolesBrush::HitPaint(Engine::Transform& hole)
{
    if (_paintSphere)
        _paintSphere->HandleHitPoint(false, 1, 1.0f, 1, hole.position(), Engine::Quaternion::identity());
}

void WheelRimHolesBrush::MoveOut()
{
    if (_brushParticleSystem)
        _brushParticleSystem->Stop();
    Engine::Transform* own = transform();
    Engine::Tweens::Kill(own);
    // Moving against its own forward takes the brush straight back from the hole that CleanHole
    // made it face.
    Engine::Tweens::Move(own, own->position() - own->forward() * MoveOutDistance, MoveOutSeconds);
}

} // namespace Detailing::Tools
