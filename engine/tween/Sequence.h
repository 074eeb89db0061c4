#pragma once
// Tweens placed on one timeline. Append puts a tween after everything so far, Join starts it
// with the last appended one, Insert at an absolute time; callbacks are zero-length entries.
#include "engine/tween/Tween.h"

#include <vector>

namespace Engine {

class Sequence : public Tween {
public:
    Sequence() : Tween(0.0f) { _ease = Ease::Linear; }

    Sequence& Append(Tween& tween);
    Sequence& Join(Tween& tween);
    Sequence& Insert(float atSeconds, Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(float atSeconds, Callback callback);

    bool HasTarget(const Object* target) const override;

protected:
    bool GoTo(float time) override;
    void Apply(float, int) override {}
    void ApplyEnd() override {}
    void CompleteChildren() override;

private:
    struct Entry {
        float start;
        TweenPtr tween;
    };
    void Place(float start, Tween& tween);

    std::vector<Entry> _entries;
    float _end = 0.0f;          // where Append places the next tween
    float _lastAppended = 0.0f; // where Join places the next tween
};

} // namespace Engine
