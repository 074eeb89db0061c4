#pragma once
// Raises OnUpdate a fixed number of times per second from a per-frame Tick. The first Tick
// raises it at once; time left below zero is dropped, not carried over.
#include "engine/events/Event.h"

namespace Core {

class IntervalUpdater {
public:
    explicit IntervalUpdater(float rate = 1.0f) : Rate(rate) {}

    float Rate;
    bool Paused = false;
    bool UseUnscaledTime = false;

    Engine::EventSink<> OnUpdate() { return _onUpdate; }
    void Tick();

private:
    float _timer = 0.0f;
    Engine::Event<> _onUpdate;
};

} // namespace Core
