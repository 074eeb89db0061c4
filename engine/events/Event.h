#pragma once
// Multicast event: handlers run synchronously in subscription order. Raising walks a snapshot,
// so a handler may add or remove handlers (itself included); a handler removed during a raise
// is not called afterwards in that raise.
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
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
    ~Event() { Clear(); }

    Subscription Add(Handler handler)
    {
        auto entry = std::make_shared<Entry>();
        entry->handler = std::move(handler);
        _entries.push_back(entry);
        return Subscription(entry);
    }

    // Subscribes obj->method; the pair identifies the subscription for Remove(obj, method).
    template <typename T, typename R, typename... P>
    Subscription Add(T* obj, R (T::*method)(P...))
    {
        auto entry = std::make_shared<Entry>();
        entry->handler = [obj, method](Args... args) { (obj->*method)(std::forward<Args>(args)...); };
        entry->key = Detail::MethodKey::Of(obj, method);
        _entries.push_back(entry);
        return Subscription(entry);
    }

    void Remove(Subscription& subscription) { subscription.Unsubscribe(); Compact(); }

    template <typename T, typename R, typename... P>
    void Remove(T* obj, R (T::*method)(P...))
    {
        auto key = Detail::MethodKey::Of(obj, method);
        // C# semantics: removes the last matching subscription.
        for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
            if ((*it)->alive && (*it)->key == key) {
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

    bool Empty() const
    {
        return std::none_of(_entries.begin(), _entries.end(), [](const auto& e) { return e->alive; });
    }
    int Count() const
    {
        return static_cast<int>(std::count_if(_entries.begin(), _entries.end(), [](const auto& e) { return e->alive; }));
    }

    void Invoke(Args... args)
    {
        if (_entries.empty())
            return;
        auto snapshot = _entries;
        for (auto& e : snapshot)
            if (e->alive)
                e->handler(args...);
        Compact();
    }
    void operator()(Args... args) { Invoke(std::forward<Args>(args)...); }

private:
    struct Entry : Detail::SubscriptionState {
        Handler handler;
        Detail::MethodKey key;
    };

    void Compact()
    {
        _entries.erase(std::remove_if(_entries.begin(), _entries.end(), [](const auto& e) { return !e->alive; }), _entries.end());
    }

    std::vector<std::shared_ptr<Entry>> _entries;
};

} // namespace Engine
