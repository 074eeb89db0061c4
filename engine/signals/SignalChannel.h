#pragma once
// The subscribers of one signal type: an Event of it, behind the bus's table of channels by
// type. Delivery therefore keeps the Event's guarantees (snapshot, re-entrant, a destroyed
// owner skipped, a handler may destroy the bus).
#include "engine/events/Event.h"

namespace Engine::Detail {

class ISignalChannel {
public:
    virtual ~ISignalChannel() = default;
};

template <typename T>
struct SignalChannel final : ISignalChannel {
    Event<const T&> subscribers;
};

} // namespace Engine::Detail
