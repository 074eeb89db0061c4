#pragma once
// Multicast event: handlers run synchronously in subscription order. Raising walks a snapshot,
// so a handler may add or remove handlers (itself included); a handler removed during a raise
// is not called afterwards in that raise. A handler may even destroy the event (a close
// button's click destroying the panel that owns the button): the rest of that raise, and of
// every raise of it under way, is skipped, and nothing of the event is read again.
//
// A subscription made with (object, method) is named by that pair, so Remove needs no token;
// when the object is a scene Object the event holds its handle and skips it once it is
// destroyed, so a destroyed listener is never called, wherever it sits in the tree.
//
// The owner of an event keeps it private and raises it; everyone else gets its EventSink:
//   EventSink<> onClick() { return _onClick; }            // in the owner
//   button->onClick().Add(this, &Panel::Close);            // in a listener
#include "engine/core/Object.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

namespace Detail {

// Identifies a subscription made with (object, member function), so it can be removed without
// a stored token.
struct MethodKey {
    const void* object = nullptr;
    unsigned char method[2 * sizeof(void*)] = {};
    size_t methodSize = 0;

    template <typename T, typename M>
    static MethodKey Of(const T* obj, M m)
    {
        static_assert(sizeof(M) <= sizeof(method));
        MethodKey key;
        key.object = obj;
        std::memcpy(key.method, &m, sizeof(M));
        key.methodSize = sizeof(M);
        return key;
    }

    bool operator==(const MethodKey& other) const
    {
        return object == other.object && methodSize == other.methodSize && std::memcmp(method, other.method, methodSize) == 0;
    }
};

struct SubscriptionState {
    bool alive = true;
};

// One raise of an event under way. The event links them, innermost first, so that its
// destructor can tell every raise walking it that it is gone.
class RaiseScope {
public:
    explicit RaiseScope(RaiseScope*& innermost) : _innermost(innermost), _outer(innermost) { innermost = this; }
    ~RaiseScope()
    {
        if (!_eventGone)
            _innermost = _outer;
    }
    RaiseScope(const RaiseScope&) = delete;
    RaiseScope& operator=(const RaiseScope&) = delete;

    bool eventGone() const { return _eventGone; }
    // Called by the event as it is destroyed.
    static void EndAll(RaiseScope* innermost)
    {
        for (RaiseScope* scope = innermost; scope != nullptr; scope = scope->_outer)
            scope->_eventGone = true;
    }

private:
    RaiseScope*& _innermost;
    RaiseScope* _outer;
    bool _eventGone = false;
};

} // namespace Detail

// A handle to one subscription. Unsubscribe() is harmless when already removed.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<Detail::SubscriptionState> state) : _state(std::move(state)) {}
    void Unsubscribe()
    {
        if (auto s = _state.lock())
            s->alive = false;
        _state.reset();
    }
    bool IsActive() const
    {
        auto s = _state.lock();
        return s && s->alive;
    }

private:
    std::weak_ptr<Detail::SubscriptionState> _state;
};

// Removes its subscription when it goes out of scope: a destroyed listener is never called.
class ScopedSubscription {
public:
    ScopedSubscription() = default;
    ScopedSubscription(Subscription s) : _sub(s) {} // NOLINT: implicit on purpose
    ScopedSubscription(ScopedSubscription&& other) noexcept : _sub(std::exchange(other._sub, {})) {}
    ScopedSubscription& operator=(ScopedSubscription&& other) noexcept
    {
        if (this != &other) {
            _sub.Unsubscribe();
            _sub = std::exchange(other._sub, {});
        }
        return *this;
    }
    ScopedSubscription(const ScopedSubscription&) = delete;
    ScopedSubscription& operator=(const ScopedSubscription&) = delete;
    ~ScopedSubscription() { _sub.Unsubscribe(); }
    void Reset() { _sub.Unsubscribe(); }
    bool IsActive() const { return _sub.IsActive(); }

private:
    Subscription _sub;
};

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event()
    {
        Detail::RaiseScope::EndAll(_raising);
        Clear();
    }

    // -- subscribing
    Subscription Add(Handler handler)
    {
        auto entry = std::make_shared<Entry>();
        entry->handler = std::move(handler);
        return Push(std::move(entry));
    }
    // owner->method(args...), or owner->method() for a method that takes nothing.
    template <typename T, typename M>
        requires std::is_member_function_pointer_v<M>
    Subscription Add(T* owner, M method)
    {
        auto entry = std::make_shared<Entry>();
        if constexpr (std::is_invocable_v<M, T*, Args...>) {
            entry->handler = [owner, method](Args... args) { std::invoke(method, owner, std::forward<Args>(args)...); };
        } else {
            static_assert(std::is_invocable_v<M, T*>, "a handler method takes the event's arguments or nothing");
            entry->handler = [owner, method](Args...) { std::invoke(method, owner); };
        }
        entry->key = Detail::MethodKey::Of(owner, method);
        if constexpr (std::is_base_of_v<Object, T>)
            entry->owner = owner->handle();
        return Push(std::move(entry));
    }

    // -- unsubscribing (harmless when not subscribed)
    void Remove(Subscription& subscription)
    {
        subscription.Unsubscribe();
        Compact();
    }
    // Removes the last live subscription made with this pair.
    template <typename T, typename M>
        requires std::is_member_function_pointer_v<M>
    void Remove(const T* owner, M method)
    {
        const auto key = Detail::MethodKey::Of(owner, method);
        for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
            if ((*it)->IsLive() && (*it)->key == key) {
                (*it)->alive = false;
                break;
            }
        }
        Compact();
    }
    void Clear()
    {
        for (auto& e : _entries)
            e->alive = false;
        _entries.clear();
    }

    // -- queries
    // The live subscription made with this pair, or an inactive one.
    template <typename T, typename M>
        requires std::is_member_function_pointer_v<M>
    Subscription Find(const T* owner, M method) const
    {
        const auto key = Detail::MethodKey::Of(owner, method);
        for (const auto& e : _entries)
            if (e->IsLive() && e->key == key)
                return Subscription(e);
        return {};
    }
    bool Empty() const { return Count() == 0; }
    int Count() const
    {
        return static_cast<int>(std::count_if(_entries.begin(), _entries.end(), [](const auto& e) { return e->IsLive(); }));
    }

    // -- raising (the owner's side)
    void Invoke(Args... args)
    {
        if (_entries.empty())
            return;
        Detail::RaiseScope scope(_raising);
        const auto snapshot = _entries;
        for (const auto& e : snapshot) {
            if (scope.eventGone())
                return;
            if (e->IsLive())
                e->handler(args...);
        }
        if (!scope.eventGone())
            Compact();
    }
    void operator()(Args... args) { Invoke(std::forward<Args>(args)...); }

private:
    struct Entry : Detail::SubscriptionState {
        Handler handler;
        Detail::MethodKey key;    // set for (owner, method) subscriptions
        Detail::HandlePtr owner;  // set when the owner is an Object
        bool IsLive() const { return alive && !(owner.get() && !owner.object()); }
    };

    Subscription Push(std::shared_ptr<Entry> entry)
    {
        _entries.push_back(entry);
        return Subscription(std::move(entry));
    }
    void Compact()
    {
        std::erase_if(_entries, [](const auto& e) {
            if (e->IsLive())
                return false;
            e->alive = false; // so a token of a destroyed owner reads inactive too
            return true;
        });
    }

    std::vector<std::shared_ptr<Entry>> _entries;
    Detail::RaiseScope* _raising = nullptr;
};

// The side of an Event its owner hands out: subscribe, unsubscribe and ask, never raise.
template <typename... Args>
class EventSink {
public:
    EventSink(Event<Args...>& event) : _event(&event) {} // NOLINT: implicit, so an owner returns its event as is

    Subscription Add(typename Event<Args...>::Handler handler) const { return _event->Add(std::move(handler)); }
    template <typename T, typename M>
        requires std::is_member_function_pointer_v<M>
    Subscription Add(T* owner, M method) const
    {
        return _event->Add(owner, method);
    }

    void Remove(Subscription& subscription) const { _event->Remove(subscription); }
    template <typename T, typename M>
        requires std::is_member_function_pointer_v<M>
    void Remove(const T* owner, M method) const
    {
        _event->Remove(owner, method);
    }
    void Clear() const { _event->Clear(); }

    bool Empty() const { return _event->Empty(); }
    int Count() const { return _event->Count(); }

private:
    Event<Args...>* _event;
};

} // namespace Engine
