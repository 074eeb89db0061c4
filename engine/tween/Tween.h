#pragma once
// Tweens: values animated over time by the TweenManager, after Update, on scaled time unless
// set to unscaled. Configure with the chainable setters right after creation:
//
//   Tweens::Scale(t, Vector3::one() * 1.2f, 0.3f).SetEase(Ease::OutBack).OnComplete([] { ... });
//
// A tween made in frame N first advances (and fires OnStart) in frame N+1. Killing never runs
// OnComplete; completing sets the end values and runs it once. A tween whose target has been
// destroyed dies silently. The manager lets go of a tween when it ends: to use one later, hold
// it with shared_from_this().
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>

namespace Engine {

enum class LoopType { Restart, Yoyo, Incremental };

class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;
    virtual ~Tween() = default;

    // -- configuration
    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart); // -1 loops forever
    Tween& SetUpdate(bool unscaledTime);
    Tween& SetTarget(Object* target);
    Tween& OnStart(Callback callback);
    Tween& OnUpdate(Callback callback);
    Tween& OnComplete(Callback callback);

    // -- control
    void Kill(bool complete = false);
    void Complete();
    void Pause() { _paused = true; }
    void Play() { _paused = false; }

    bool IsActive() const { return !_killed; }
    bool IsComplete() const { return _completed; }
    bool IsPlaying() const { return !_killed && !_paused; }
    bool isUnscaled() const { return _unscaled; }
    float delay() const { return _delay; }
    float duration() const { return _duration; }
    // Delay plus every loop; negative when it loops forever.
    float FullDuration() const;
    float Elapsed() const { return _time; }

    // True when this tween (or, for a sequence, one of its children) animates target.
    virtual bool HasTarget(const Object* target) const;

    // Advances by dt seconds; false once the tween has ended.
    bool Advance(float dt);

protected:
    explicit Tween(float duration) : _duration(duration) {}

    virtual void Capture() {}                // the start value, when the delay has passed
    virtual void Apply(float progress, int loop) = 0; // eased progress of one loop
    virtual void ApplyEnd();                 // the values of the last loop's end
    virtual void CompleteChildren() {}

    // Moves to an absolute time (delay included); fires callbacks once each. False when ended.
    virtual bool GoTo(float time);
    void FireComplete();
    bool Dead();

    Ease _ease = Ease::OutQuad;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;

private:
    friend class Sequence;

    float _duration;
    float _delay = 0.0f;
    float _time = 0.0f;
    bool _unscaled = false;
    bool _paused = false;
    bool _captured = false;
    bool _killed = false;
    bool _completed = false;
    bool _hasTarget = false;
    Ref<Object> _target;
    Callback _onStart;
    Callback _onUpdate;
    Callback _onComplete;
};

using TweenPtr = std::shared_ptr<Tween>;

namespace Detail {
inline float Interpolate(float a, float b, float t) { return a + (b - a) * t; }
inline Vector2 Interpolate(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }
inline Vector3 Interpolate(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
inline Color Interpolate(const Color& a, const Color& b, float t) { return Color::LerpUnclamped(a, b, t); }
// Rotations take the shortest path.
inline Quaternion Interpolate(const Quaternion& a, const Quaternion& b, float t) { return Quaternion::SlerpUnclamped(a, b, t); }
} // namespace Detail

// A value read through a getter and written through a setter.
template <typename T>
class ValueTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter getter, Setter setter, T end, float duration)
        : Tween(duration), _getter(std::move(getter)), _setter(std::move(setter)), _end(std::move(end))
    {
    }

    // Animates from `from` to the current value instead; jumps to `from` at once.
    ValueTween& From(T from)
    {
        _end = _getter();
        _start = from;
        _fromSet = true;
        _setter(_start);
        return *this;
    }

protected:
    void Capture() override
    {
        if (!_fromSet)
            _start = _getter();
    }
    void Apply(float progress, int loop) override
    {
        T value = Detail::Interpolate(_start, _end, progress);
        if constexpr (requires(T a, T b) { a + (b - a) * 1.0f; }) {
            if (_loopType == LoopType::Incremental && loop > 0)
                value = value + (_end - _start) * static_cast<float>(loop);
        }
        _setter(value);
    }

private:
    Getter _getter;
    Setter _setter;
    T _start{};
    T _end;
    bool _fromSet = false;
};

} // namespace Engine
