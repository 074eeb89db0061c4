#pragma once
// Making tweens: generic getter/setter tweens, the transform shorthands, punches and sequences.
// Every tween returned is owned by the current world's TweenManager.
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"

#include <memory>
#include <utility>

namespace Engine {

class Transform;

class Tweens {
public:
    template <typename T>
    static ValueTween<T>& To(typename ValueTween<T>::Getter getter, typename ValueTween<T>::Setter setter, T end,
                             float duration)
    {
        return Register(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), std::move(end), duration));
    }

    static ValueTween<Vector3>& Move(Transform* t, Vector3 end, float duration);
    static ValueTween<Vector3>& LocalMove(Transform* t, Vector3 end, float duration);
    static ValueTween<Quaternion>& Rotate(Transform* t, Quaternion end, float duration);
    static ValueTween<Quaternion>& LocalRotate(Transform* t, Quaternion end, float duration);
    static ValueTween<Vector3>& Scale(Transform* t, Vector3 end, float duration);

    // Shakes the scale away from its value and back: vibrato oscillations, each backward swing
    // elasticity times as far as the forward one. Ends exactly where it began.
    static Tween& PunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
    static Tween& PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);

    static Sequence& NewSequence();
    // Runs callback after delay seconds (a callback-only sequence).
    static Sequence& DelayedCall(float delay, Tween::Callback callback);

    static int Kill(const Object* target, bool complete = false);
    static bool IsTweening(const Object* target);

private:
    template <typename T>
    static T& Register(std::shared_ptr<T> tween)
    {
        auto* manager = TweenManager::Current();
        if (!manager)
            ThrowWithoutWorld();
        T& ref = *tween;
        manager->Add(std::move(tween));
        return ref;
    }
    [[noreturn]] static void ThrowWithoutWorld();
};

} // namespace Engine
