/*
 * Keeps the clock and life cycle that the tween types share. Advance adds a frame's time, and GoTo
 * turns the total into a loop number and an eased progress for the virtual Apply. Capture runs
 * once, ahead of the first Apply, and once _killed is set GoTo, Complete and Kill do nothing more.
 */
#include "engine/tween/Tween.h"

#include <utility>

namespace Engine {

Tween& Tween::SetDelay(float seconds)
{
    _delay = seconds < 0.0f ? 0.0f : seconds;
    return *this;
}
Tween& Tween::SetEase(Ease ease)
{
    _ease = ease;
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type)
{
    _loops = loops == 0 ? 1 : loops;
    _loopType = type;
    return *this;
}
Tween& Tween::SetUpdate(bool unscaledTime)
{
    _unscaled = unscaledTime;
    return *this;
}
Tween& Tween::SetTarget(Object* target)
{
    _target = target;
    // Kept apart from _target so that Dead() can tell a destroyed target from one that was never
    // set.
    _hasTarget = target != nullptr;
    return *this;
}
Tween& Tween::OnStart(Callback callback)
{
    _onStart = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(Callback callback)
{
    _onUpdate = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(Callback callback)
{
    _onComplete = std::move(callback);
    return *this;
}

float Tween::FullDuration() const { return _loops < 0 ? -1.0f : _delay + _duration * static_cast<float>(_loops); }

bool Tween::HasTarget(const Object* target) const { return _hasTarget && _target.get() == target; }

bool Tween::Dead()
{
    if (_killed)
        return true;
    if (_hasTarget && !_target) {
        _killed = true; // target destroyed: no callbacks
        return true;
    }
    return false;
}

void Tween::Kill(bool complete)
{
    if (_killed)
        return;
    if (complete)
        Complete();
    else
        _killed = true;
}

void Tween::Complete()
{
    if (Dead())
        return;
    if (!_captured) {
        _captured = true;
        Capture();
    }
    CompleteChildren();
    ApplyEnd();
    FireComplete();
}

void Tween::FireComplete()
{
    _completed = true;
    _killed = true;
    if (_onComplete) {
        // _killed is already set and the callback moved out, so a Kill or Complete made inside it
        // cannot run it again.
        auto callback = std::move(_onComplete);
        callback();
    }
}

void Tween::ApplyEnd()
{
    // A yoyo of 2 loops has lastLoop 1 and ends at progress 0, back at its start; an endless tween
    // ends as if in loop 0.
    const int lastLoop = _loops > 0 ? _loops - 1 : 0;
    const bool reversed = _loopType == LoopType::Yoyo && (lastLoop % 2) == 1;
    Apply(reversed ? 0.0f : 1.0f, lastLoop);
}

bool Tween::Advance(float dt)
{
    if (_paused)
        return !Dead();
    return GoTo(_time + dt);
}

bool Tween::GoTo(float time)
{
    if (Dead())
        return false;
    _time = time;
    if (time < _delay)
        return true;
    if (!_captured) {
        _captured = true;
        Capture();
        if (_onStart)
            _onStart();
        // OnStart may have killed the tween or destroyed its target.
        if (Dead())
            return false;
    }
    const float local = time - _delay;
    // A zero duration ends here even when looping forever, so the division below never sees it.
    if (_duration <= 0.0f || (_loops > 0 && local >= _duration * static_cast<float>(_loops))) {
        ApplyEnd();
        if (_onUpdate)
            _onUpdate();
        FireComplete();
        return false;
    }
    // With delay 0.5 and duration 2, time 3 gives local 2.5, loop 1 and fraction 0.25; yoyo
    // mirrors that to 0.75 before easing, so the way back retraces the same curve.
    const int loop = static_cast<int>(local / _duration);
    float fraction = (local - static_cast<float>(loop) * _duration) / _duration;
    if (_loopType == LoopType::Yoyo && (loop % 2) == 1)
        fraction = 1.0f - fraction;
    Apply(Evaluate(_ease, fraction), loop);
    if (_onUpdate)
        _onUpdate();
    return true;
}

} // namespace Engine
