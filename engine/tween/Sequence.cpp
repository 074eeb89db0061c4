/*
 * Builds a timeline of tweens and callbacks and plays it from one clock. Placing calls record
 * entries with start times; GoTo then hands each active entry that has been reached its own local
 * time. Two lengths are tracked: _end is where the next append goes, while _duration covers
 * inserted entries too and decides completion.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace Engine {
namespace {

// A zero-length entry that runs its callback when the timeline reaches it.
class CallbackTween : public Tween {
public:
    explicit CallbackTween(Callback callback) : Tween(0.0f), _callback(std::move(callback)) {}

protected:
    void Apply(float, int) override {}
    void ApplyEnd() override
    {
        if (_callback)
            _callback();
    }

private:
    Callback _callback;
};

// Keeps the sequence's running length in step with its entries.
float EndOf(float start, const Tween& t)
{
    // A negative full duration adds no length, so the sequence does not wait for such an entry.
    const float full = t.FullDuration();
    return start + (full < 0.0f ? 0.0f : full);
}

} // namespace

void Sequence::Place(float start, Tween& tween)
{
    // The tween must already be owned by a shared_ptr; this reference keeps it alive through
    // Detach.
    TweenPtr owned = tween.shared_from_this();
    // The sequence drives it from now on.
    if (auto* manager = TweenManager::Current())
        manager->Detach(owned.get());
    _entries.push_back({start, owned});
    _duration = std::max(_duration, EndOf(start, tween));
}

Sequence& Sequence::Append(Tween& tween)
{
    // Remembered for Join: append 2 s, join 3 s, and both start at 0 while the next append starts
    // at 3.
    _lastAppended = _end;
    Place(_end, tween);
    _end = std::max(_end, EndOf(_lastAppended, tween));
    return *this;
}

Sequence& Sequence::Join(Tween& tween)
{
    Place(_lastAppended, tween);
    _end = std::max(_end, EndOf(_lastAppended, tween));
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween& tween)
{
    // _end stays put, so a later Append may overlap this tween.
    Place(atSeconds, tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    // _lastAppended is unchanged, so a Join after the gap still starts with the last appended
    // tween.
    _end += seconds;
    _duration = std::max(_duration, _end);
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback)
{
    auto entry = std::make_shared<CallbackTween>(std::move(callback));
    _entries.push_back({_end, entry});
    _duration = std::max(_duration, _end);
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, Callback callback)
{
    auto entry = std::make_shared<CallbackTween>(std::move(callback));
    _entries.push_back({atSeconds, entry});
    _duration = std::max(_duration, atSeconds);
    return *this;
}

bool Sequence::HasTarget(const Object* target) const
{
    if (Tween::HasTarget(target))
        return true;
    return std::any_of(_entries.begin(), _entries.end(), [target](const Entry& e) { return e.tween->HasTarget(target); });
}

bool Sequence::GoTo(float time)
{
    if (Dead())
        return false;
    _time = time;
    if (time < _delay)
        return true;
    if (!_captured) {
        _captured = true;
        if (_onStart)
            _onStart();
        if (Dead())
            return false;
    }
    const float local = time - _delay;
    // Entries in order of placement; a callback may kill the sequence.
    for (size_t i = 0; i < _entries.size() && !_killed; ++i) {
        // Runs in placement order, not start order, when one step reaches several entries. With
        // delay 1 and start 2, time 3.5 gives the entry 0.5.
        Entry& e = _entries[i];
        if (e.tween->IsActive() && local >= e.start)
            e.tween->GoTo(local - e.start);
    }
    if (_killed)
        return false;
    if (_onUpdate)
        _onUpdate();
    if (local >= _duration) {
        FireComplete();
        return false;
    }
    return true;
}

void Sequence::CompleteChildren()
{
    for (size_t i = 0; i < _entries.size(); ++i) {
        // The copied pointer holds the tween through Complete, even if a callback changes
        // _entries.
        TweenPtr t = _entries[i].tween;
        if (t->IsActive())
            t->Complete();
    }
}

} // namespace Engine
