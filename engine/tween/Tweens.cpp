/*
 * Builds the ready-made tweens and hands them to the current world's TweenManager through
 * Register. Each transform shorthand pairs a getter and a setter with a target: the lambdas hold a
 * bare Transform pointer, and the target lets the tween die before it uses them on a destroyed
 * transform. Making a tween without a world throws, while Kill and IsTweening then just report
 * nothing.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

// Swings a vector around its captured start along the punch direction, with a sine wave that fades
// out linearly. Other Tween code drives it like a ValueTween, but there is no end value: punch is
// an offset.
class PunchTween : public Tween {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(const Vector3&)>;
    PunchTween(Getter getter, Setter setter, Vector3 punch, float duration, int vibrato, float elasticity)
        : Tween(duration), _getter(std::move(getter)), _setter(std::move(setter)), _punch(punch),
          _vibrato(vibrato < 1 ? 1 : vibrato), _elasticity(Mathf::Clamp01(elasticity))
    {
        // Linear progress spaces the swings evenly; a later SetEase would bunch them up.
        _ease = Ease::Linear;
    }

protected:
    void Capture() override { _start = _getter(); }
    void Apply(float progress, int) override
    {
        // The sine passes through vibrato half-waves, so 10 gives five swings forward and five
        // back. At progress 0.05 the wave is 1 and the offset 0.95 of punch; at 0.15 it is -1,
        // which with elasticity 0.5 gives -0.425 of punch.
        const float wave = std::sin(progress * static_cast<float>(_vibrato) * std::numbers::pi_v<float>);
        const float swing = wave >= 0.0f ? wave : wave * _elasticity;
        _setter(_start + _punch * ((1.0f - progress) * swing));
    }
    // Writes the captured value itself, so no rounding from the sine is left behind, and
    // completing early also restores it.
    void ApplyEnd() override { _setter(_start); }

private:
    Getter _getter;
    Setter _setter;
    Vector3 _punch;
    int _vibrato;
    float _elasticity;
    Vector3 _start;
};

} // namespace

void Tweens::ThrowWithoutWorld() { throw InvalidOperationException("Tweens need a live World"); }

ValueTween<Vector3>& Tweens::Move(Transform* t, Vector3 end, float duration)
{
    // Reads and writes the world position, so a moving parent does not shift the end point.
    auto& tween = To<Vector3>([t] { return t->position(); }, [t](const Vector3& v) { t->SetPosition(v); }, end, duration);
    // The target is the Transform itself, and matching compares pointers: Kill and IsTweening need
    // this same pointer, not the GameObject's.
    tween.SetTarget(t);
    return tween;
}

ValueTween<Vector3>& Tweens::LocalMove(Transform* t, Vector3 end, float duration)
{
    auto& tween = To<Vector3>([t] { return t->localPosition(); }, [t](const Vector3& v) { t->SetLocalPosition(v); }, end,
                              duration);
    tween.SetTarget(t);
    return tween;
}

ValueTween<Quaternion>& Tweens::Rotate(Transform* t, Quaternion end, float duration)
{
    // Progress is not clamped in the slerp, so an ease that overshoots turns past end and comes
    // back.
    auto& tween = To<Quaternion>([t] { return t->rotation(); }, [t](const Quaternion& q) { t->SetRotation(q); }, end,
                                 duration);
    tween.SetTarget(t);
    return tween;
}

ValueTween<Quaternion>& Tweens::LocalRotate(Transform* t, Quaternion end, float duration)
{
    auto& tween = To<Quaternion>([t] { return t->localRotation(); },
                                 [t](const Quaternion& q) { t->SetLocalRotation(q); }, end, duration);
    tween.SetTarget(t);
    return tween;
}

ValueTween<Vector3>& Tweens::Scale(Transform* t, Vector3 end, float duration)
{
    auto& tween = To<Vector3>([t] { return t->localScale(); }, [t](const Vector3& v) { t->SetLocalScale(v); }, end,
                              duration);
    tween.SetTarget(t);
    return tween;
}

Tween& Tweens::PunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity)
{
    // Finish a running punch with Kill(t, true) before starting another on the same transform: a
    // new one takes whatever scale it finds as the value to return to.
    auto& tween = Register(std::make_shared<PunchTween>([t] { return t->localScale(); },
                                                        [t](const Vector3& v) { t->SetLocalScale(v); }, punch, duration,
                                                        vibrato, elasticity));
    tween.SetTarget(t);
    return tween;
}

Tween& Tweens::PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity)
{
    auto& tween = Register(std::make_shared<PunchTween>([t] { return t->localPosition(); },
                                                        [t](const Vector3& v) { t->SetLocalPosition(v); }, punch,
                                                        duration, vibrato, elasticity));
    tween.SetTarget(t);
    return tween;
}

Sequence& Tweens::NewSequence() { return Register(std::make_shared<Sequence>()); }

Sequence& Tweens::DelayedCall(float delay, Tween::Callback callback)
{
    Sequence& s = NewSequence();
    // The interval has to come first, as it moves the point on the timeline where the callback is
    // placed.
    s.AppendInterval(delay).AppendCallback(std::move(callback));
    return s;
}

int Tweens::Kill(const Object* target, bool complete)
{
    auto* manager = TweenManager::Current();
    return manager ? manager->Kill(target, complete) : 0;
}

bool Tweens::IsTweening(const Object* target)
{
    auto* manager = TweenManager::Current();
    return manager && manager->IsTweening(target);
}

} // namespace Engine
