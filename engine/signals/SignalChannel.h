#pragma once
// The subscribers of one signal type. Delivery walks a snapshot, so a handler may subscribe,
// unsubscribe (itself included) or fire again; one removed during a delivery is not called
// afterwards in it. A subscriber owned by an object is dropped once that object is destroyed.
#include "engine/core/Object.h"
#include "engine/events/Event.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace Engine::Detail {

class ISignalChannel {
public:
    virtual ~ISignalChannel() = default;
};

template <typename T>
class SignalChannel final : public ISignalChannel {
public:
    struct Entry : SubscriptionState {
        std::function<void(const T&)> handler;
        MethodKey key;       // set for (owner, method) subscriptions
        HandlePtr owner;     // set when the owner is an Object
        bool IsOwnerGone() const { return owner.get() && !owner.object(); }
    };

    Subscription Add(std::shared_ptr<Entry> entry)
    {
        _entries.push_back(entry);
        return Subscription(std::move(entry));
    }

    // The live subscription made with this (owner, method), or null.
    std::shared_ptr<Entry> Find(const MethodKey& key) const
    {
        for (const auto& e : _entries)
            if (e->alive && !e->IsOwnerGone() && e->key.methodSize && e->key == key)
                return e;
        return nullptr;
    }

    void Remove(const MethodKey& key)
    {
        if (auto e = Find(key))
            e->alive = false;
        Compact();
    }

    void Deliver(const T& signal)
    {
        auto snapshot = _entries;
        for (const auto& e : snapshot) {
            if (e->alive && e->IsOwnerGone())
                e->alive = false;
            if (e->alive)
                e->handler(signal);
        }
        Compact();
    }

    int Count() const
    {
        return static_cast<int>(std::count_if(_entries.begin(), _entries.end(), [](const auto& e) { return e->alive && !e->IsOwnerGone(); }));
    }

private:
    void Compact()
    {
        std::erase_if(_entries, [](const auto& e) { return !e->alive || e->IsOwnerGone(); });
    }

    std::vector<std::shared_ptr<Entry>> _entries;
};

} // namespace Engine::Detail
