#pragma once
// Dependency-injection container. Bindings map (contract type, id) to a provider; a request
// that finds nothing here asks the parent (the app-wide container is the parent of a scene's,
// a scene's the parent of those its object trees open). Injection is method injection: see
// Injectable.h. Binding statements (Bind, BindInstance) are completed by BindingBuilder.h,
// which their callers include.
#include "engine/core/TypeName.h"
#include "engine/di/BindingId.h"
#include "engine/di/IInstaller.h"
#include "engine/di/IProvider.h"
#include "engine/di/Injectable.h"
#include "engine/di/InjectionException.h"
#include "engine/di/Liveness.h"
#include "engine/di/PendingBinding.h"
#include "engine/di/Template.h"

#include <functional>
#include <map>
#include <type_traits>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Engine {

template <typename Concrete, typename... Contracts>
class BindingBuilder;
class GameObject;
class Scene;
class Transform;
template <typename T>
class NewSingleProvider;
template <typename T>
class NewObjectProvider;
template <typename T>
class TemplateProvider;

class DiContainer {
public:
    explicit DiContainer(DiContainer* parent = nullptr);
    ~DiContainer();
    DiContainer(const DiContainer&) = delete;
    DiContainer& operator=(const DiContainer&) = delete;

    DiContainer* parent() const { return _parent; }

    // -- binding (every container also answers for DiContainer itself)
    // Bind<T>() binds T; Bind<IA, IB>().To<T>() binds several contracts to one implementation.
    template <typename Contract, typename... More>
    BindingBuilder<Contract, Contract, More...> Bind()
    {
        return BindingBuilder<Contract, Contract, More...>(BeginBinding());
    }
    template <typename T>
    BindingBuilder<T, T> BindInstance(T& instance)
    {
        return Bind<T>().FromInstance(instance);
    }
    template <typename T>
    BindingBuilder<T, T> BindInstance(T* instance)
    {
        auto builder = Bind<T>();
        if (instance)
            builder.FromInstance(*instance);
        else
            builder.Discard();
        return builder;
    }
    template <typename T>
    BindingBuilder<T, T> BindInstance(std::shared_ptr<T> instance)
    {
        return Bind<T>().FromInstance(std::move(instance));
    }

    // Runs the installer's InstallBindings and completes its last statement.
    void Install(IInstaller& installer);

    // "Injected later": the object's own Inject runs when the container starts (at once if it
    // already has).
    template <typename T>
    void QueueForInject(T& instance)
    {
        Enqueue([this, &instance, liveness = Detail::Liveness(instance)] {
            if (liveness.IsAlive())
                Inject(instance);
        });
    }

    // -- start: the at-start singles in binding order, then the queued instances
    void Start();
    bool isStarted() const { return _phase == Phase::Started; }

    // -- resolving
    // The object bound to T (and id) here or in a parent; throws InjectionException naming the
    // type and id when there is none. Never null.
    template <typename T>
    T* Resolve(const BindingId& id = {})
    {
        return static_cast<T*>(ResolveRaw(typeid(T), id, true));
    }
    // The same, or nullptr when nothing is bound.
    template <typename T>
    T* TryResolve(const BindingId& id = {})
    {
        return static_cast<T*>(ResolveRaw(typeid(T), id, false));
    }
    template <typename T>
    bool HasBinding(const BindingId& id = {})
    {
        return FindBinding(typeid(T), id.text()).first != nullptr;
    }

    // -- injection: calls object.Inject(*this) when the type declares it
    template <typename T>
    void Inject(T& object)
    {
        if constexpr (Injectable<T>) {
            InjectingScope scope(*this, typeid(object));
            object.Inject(*this);
        }
    }

    // -- object trees
    // Injects a tree that already exists: every component, inactive ones included, in tree
    // order; a subtree carrying installer components gets a child container of its own.
    void InjectGameObject(GameObject& root);
    // Builds the template's tree inactive under parent, injects every component, then gives
    // the root the template's own active flag: the tree wakes as one batch. Null (logged) when
    // the template builds nothing.
    GameObject* InstantiateWithInjection(const Template& source, Transform* parent = nullptr);

    // Objects this container makes without a parent go to this scene (the app-wide container
    // puts them in the persistent scene). Unset: the parent's choice, else the active scene.
    void SetObjectScene(Scene* scene) { _objectScene = scene; }
    Scene* objectScene() const;

private:
    template <typename T>
    friend class NewSingleProvider;
    template <typename T>
    friend class NewObjectProvider;
    template <typename T>
    friend class TemplateProvider;

    enum class Phase { Installing, MakingSingles, FillingQueue, Started };
    struct Binding {
        std::shared_ptr<IProvider> provider;
        Detail::ContractCast cast;
    };
    using Key = std::pair<std::type_index, std::string>;

    // Names the object being injected in error messages ("... while injecting Player").
    class InjectingScope {
    public:
        InjectingScope(DiContainer& c, const std::type_info& type) : _c(c) { _c._injecting.push_back(&type); }
        ~InjectingScope() { _c._injecting.pop_back(); }
        InjectingScope(const InjectingScope&) = delete;
        InjectingScope& operator=(const InjectingScope&) = delete;

    private:
        DiContainer& _c;
    };

    std::shared_ptr<Detail::PendingBinding> BeginBinding();
    void FlushBindings();
    void Commit(const Detail::PendingBinding& pending);
    std::shared_ptr<IProvider> ProviderFor(const Detail::PendingBinding& pending);
    // The binding for (type, id) here or in the nearest parent that has it, with its container.
    std::pair<const Binding*, DiContainer*> FindBinding(std::type_index type, const std::string& id);
    void* ResolveRaw(const std::type_info& type, const BindingId& id, bool required);
    void Enqueue(std::function<void()> inject);
    void Own(std::shared_ptr<void> single) { _owned.push_back(std::move(single)); }
    std::string InjectingSuffix() const;
    GameObject* CreateInactiveObject(const std::string& name);
    GameObject* BuildInactive(const Template& source, Transform* parent);
    static void ActivateAsTemplate(GameObject& root, const Template& source);

    DiContainer* _parent;
    std::map<Key, Binding> _bindings;
    std::map<Key, std::shared_ptr<IProvider>> _singles; // by (concrete type, id)
    std::vector<std::shared_ptr<IProvider>> _nonLazy;   // binding order
    std::vector<std::function<void()>> _queued;
    std::vector<std::shared_ptr<void>> _owned; // singles in creation order, freed last-first
    std::shared_ptr<Detail::PendingBinding> _pending;
    std::vector<const std::type_info*> _injecting; // innermost last
    Scene* _objectScene = nullptr;
    Phase _phase = Phase::Installing;
};

} // namespace Engine
