#pragma once
// The fluent side of a binding statement:
//   c.Bind<IScoreService>().To<ScoreService>().AsSingle();
//   c.BindInstance(material).WithId(EMaterialId::Highlight);
//   c.Bind<StatsRecorder>().AsSingle().NonLazy();
// A statement is complete at the next call on its container; calls on a builder after that are
// logged and ignored.
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/di/InstanceProvider.h"
#include "engine/di/NewObjectProvider.h"
#include "engine/di/NewSingleProvider.h"
#include "engine/di/TemplateProvider.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {

template <typename Concrete, typename... Contracts>
class BindingBuilder {
public:
    explicit BindingBuilder(std::shared_ptr<Detail::PendingBinding> pending) : _pending(std::move(pending))
    {
        auto& p = Edit();
        p.contracts.clear();
        p.makeProvider = nullptr;
        p.shareByConcrete = false;
        // Bind<IA, IB>() without To<> names no implementation yet: the commit reports it.
        if constexpr (ImplementsAll) {
            (p.contracts.push_back({typeid(Contracts), TypeName<Contracts>(), &Detail::CastToContract<Concrete, Contracts>}), ...);
        } else {
            (p.contracts.push_back({typeid(Contracts), TypeName<Contracts>(), nullptr}), ...);
        }
        p.concrete = typeid(Concrete);
        p.concreteName = TypeName<Concrete>();
        static_assert(!IsComponent || !Injectable<Concrete> || std::is_base_of_v<IInjectable, Concrete>,
                      "a component that takes injection derives from IInjectable, so tree walks find it");
        // Components are made on an object (FromNewObject, FromTemplate), never loose.
        if constexpr (ImplementsAll && !IsComponent && std::is_default_constructible_v<Concrete> && !std::is_abstract_v<Concrete>) {
            p.makeProvider = [] { return std::make_shared<NewSingleProvider<Concrete>>(); };
            p.shareByConcrete = true;
        }
    }

    // "as X": the contracts are bound to the implementation Impl.
    template <typename Impl>
    BindingBuilder<Impl, Contracts...> To()
    {
        static_assert((std::is_convertible_v<Impl*, Contracts*> && ...), "the implementation must derive from every contract");
        return BindingBuilder<Impl, Contracts...>(_pending);
    }

    // Found only by a request that names the same id.
    BindingBuilder& WithId(BindingId id)
    {
        Edit().id = std::move(id);
        return *this;
    }

    // One object per container, made on first need (the default; written out so installers
    // read like their binding tables).
    BindingBuilder& AsSingle() { return *this; }

    // Made when the container starts, whether or not anything needs it.
    BindingBuilder& NonLazy()
    {
        Edit().nonLazy = true;
        return *this;
    }

    // Every request gets this object; the caller keeps it alive.
    BindingBuilder& FromInstance(Concrete& instance)
    {
        SetProvider([&instance] { return std::make_shared<InstanceProvider<Concrete>>(instance); }, false);
        return *this;
    }
    // Every request gets this object; the binding shares its ownership.
    BindingBuilder& FromInstance(std::shared_ptr<Concrete> instance)
    {
        if (!instance)
            return Discard();
        SetProvider([instance] { return std::make_shared<InstanceProvider<Concrete>>(instance); }, false);
        return *this;
    }

    // "On a new object": the single is this component added to a new, empty object (named
    // after the type unless given a name).
    BindingBuilder& FromNewObject(std::string objectName = {})
    {
        static_assert(IsComponent, "FromNewObject makes a component");
        SetProvider([objectName] { return std::make_shared<NewObjectProvider<Concrete>>(objectName); }, true);
        return *this;
    }

    // "From template": the single is the first Concrete component of a new copy of the template.
    BindingBuilder& FromTemplate(Template source)
    {
        SetProvider([source] { return std::make_shared<TemplateProvider<Concrete>>(source); }, true);
        return *this;
    }

    // A null instance binds nothing (logged), so the statement can still be chained.
    BindingBuilder& Discard()
    {
        Log::Error("DiContainer: an instance of " + TypeName<Concrete>() + " to bind is missing; nothing is bound");
        Edit().discarded = true;
        return *this;
    }

private:
    template <typename C, typename... Cs>
    friend class BindingBuilder;

    Detail::PendingBinding& Edit()
    {
        if (_pending->committed && !_lateEditLogged) {
            Log::Error("DiContainer: the binding of " + _pending->concreteName + " was already complete; later calls on it are ignored");
            _lateEditLogged = true;
        }
        return *_pending;
    }

    static constexpr bool IsComponent = std::is_base_of_v<Component, Concrete>;
    static constexpr bool ImplementsAll = (std::is_convertible_v<Concrete*, Contracts*> && ...);

    template <typename F>
    void SetProvider(F make, bool shareByConcrete)
    {
        static_assert(ImplementsAll, "several contracts need To<> an implementation first");
        auto& p = Edit();
        p.makeProvider = std::move(make);
        p.shareByConcrete = shareByConcrete;
    }

    std::shared_ptr<Detail::PendingBinding> _pending;
    bool _lateEditLogged = false;
};

} // namespace Engine
