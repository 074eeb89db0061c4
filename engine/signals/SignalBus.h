#pragma once
// Systems talk through the signal bus: a sender fires a signal object and every subscriber of
// exactly that type is called with it, synchronously inside Fire, in subscription order.
// Signals are declared once (DeclareSignal) before anyone subscribes:
//   bus.DeclareSignal<SceneReadySignal>();
//   bus.Subscribe<SceneReadySignal>(this, &Hud::OnSceneReady);         // (owner, method)
//   auto token = bus.Subscribe<SceneReadySignal>([&] { ... });          // handler, token
//   bus.Fire(SceneReadySignal{sceneId});
// A subscription whose owner is an Object ends when that object is destroyed. Delivery is an
// Event raise, with its guarantees.
#include "engine/core/Exceptions.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "engine/events/Event.h"
#include "engine/signals/SignalChannel.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>

namespace Engine {

class SignalBus {
public:
    SignalBus() = default;
    SignalBus(const SignalBus&) = delete;
    SignalBus& operator=(const SignalBus&) = delete;

    // -- declarations
    template <typename T>
    void DeclareSignal()
    {
        auto [it, added] = _channels.try_emplace(typeid(T));
        if (!added) {
            WarnDeclaredTwice(TypeName<T>());
            return;
        }
        it->second = std::make_unique<Detail::SignalChannel<T>>();
    }
    template <typename T>
    bool IsDeclared() const
    {
        return _channels.count(typeid(T)) > 0;
    }

    // -- subscribing (to an undeclared signal: throws, naming it)
    // handler: void(const T&) or void().
    template <typename T, typename F>
        requires std::is_invocable_v<F&, const T&> || std::is_invocable_v<F&>
    Subscription Subscribe(F handler)
    {
        return SubscribersOrThrow<T>("Subscribe to").Add(Adapt<T>(std::move(handler)));
    }
    // owner->method(signal) or owner->method(); subscribing the same pair twice is ignored
    // with a warning (the existing subscription is returned).
    template <typename T, typename O, typename M>
        requires std::is_member_function_pointer_v<M>
    Subscription Subscribe(O* owner, M method)
    {
        auto& subscribers = SubscribersOrThrow<T>("Subscribe to");
        if (Subscription existing = subscribers.Find(owner, method); existing.IsActive()) {
            WarnSubscribedTwice(TypeName<O>(), TypeName<T>());
            return existing;
        }
        return subscribers.Add(owner, method);
    }

    // -- unsubscribing (harmless when not subscribed, or not declared)
    template <typename T>
    void Unsubscribe(Subscription& subscription)
    {
        subscription.Unsubscribe();
    }
    template <typename T, typename O, typename M>
        requires std::is_member_function_pointer_v<M>
    void Unsubscribe(O* owner, M method)
    {
        if (auto* subscribers = FindSubscribers<T>())
            subscribers->Remove(owner, method);
    }

    // -- firing: Fire of an undeclared signal throws, naming it; TryFire does nothing
    template <typename T>
    void Fire(const T& signal)
    {
        SubscribersOrThrow<T>("Fire").Invoke(signal);
    }
    template <typename T>
    void Fire()
    {
        Fire(T{});
    }
    template <typename T>
    void TryFire(const T& signal)
    {
        if (auto* subscribers = FindSubscribers<T>())
            subscribers->Invoke(signal);
    }
    template <typename T>
    void TryFire()
    {
        TryFire(T{});
    }

    template <typename T>
    int SubscriberCount() const
    {
        auto* subscribers = FindSubscribers<T>();
        return subscribers ? subscribers->Count() : 0;
    }

private:
    template <typename T, typename F>
    static std::function<void(const T&)> Adapt(F handler)
    {
        if constexpr (std::is_invocable_v<F&, const T&>)
            return handler;
        else
            return [handler = std::move(handler)](const T&) mutable { handler(); };
    }

    // The subscribers of T, or null when T is not declared.
    template <typename T>
    Event<const T&>* FindSubscribers() const
    {
        auto it = _channels.find(typeid(T));
        return it == _channels.end() ? nullptr : &static_cast<Detail::SignalChannel<T>*>(it->second.get())->subscribers;
    }
    template <typename T>
    Event<const T&>& SubscribersOrThrow(const char* action) const
    {
        if (auto* subscribers = FindSubscribers<T>())
            return *subscribers;
        throw InvalidOperationException(UndeclaredMessage(action, TypeName<T>()));
    }

    static std::string UndeclaredMessage(const char* action, const std::string& signal);
    static void WarnDeclaredTwice(const std::string& signal);
    static void WarnSubscribedTwice(const std::string& owner, const std::string& signal);

    std::unordered_map<std::type_index, std::unique_ptr<Detail::ISignalChannel>> _channels;
};

} // namespace Engine
