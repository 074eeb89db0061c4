/*
 * Collects binding statements, makes the bound objects when they are needed and injects them into
 * object trees. A statement stays open in _pending while its builder edits it, until FlushBindings
 * commits it to _bindings. Start first makes the non-lazy singles and then runs the queued
 * injections. A lookup climbs from this container through its parents, and the nearest match wins.
 */
#include "engine/di/DiContainer.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/TreeInjector.h"

namespace Engine {
namespace {

std::string IdSuffix(const std::string& id)
{
    return id.empty() ? std::string() : Format(" with id \"{0}\"", id);
}

std::string ContractNames(const Detail::PendingBinding& pending)
{
    std::string names;
    for (const auto& c : pending.contracts)
        names += (names.empty() ? "" : ", ") + c.name;
    return names;
}

// GameObject::Create puts parentless objects in the world's active scene; while a container
// makes objects, that is the container's object scene.
class ActiveSceneScope {
public:
    explicit ActiveSceneScope(Scene* scene)
        : _world(scene ? &scene->world() : nullptr), _previous(_world ? _world->activeScene() : nullptr)
    {
        if (_world)
            _world->SetActiveScene(scene);
    }
    ~ActiveSceneScope()
    {
        if (_world)
            _world->SetActiveScene(_previous);
    }
    ActiveSceneScope(const ActiveSceneScope&) = delete;
    ActiveSceneScope& operator=(const ActiveSceneScope&) = delete;

private:
    // Must stay declared before _previous, whose initialiser reads it.
    World* _world;
    Scene* _previous;
};

} // namespace

DiContainer::DiContainer(DiContainer* parent) : _parent(parent)
{
    // Binding the container to itself lets a request for it reach the nearest container instead of
    // a parent's.
    BindInstance(*this);
    FlushBindings();
}

DiContainer::~DiContainer()
{
    // Bindings first (they may hold shared instances), then singles newest first: a single
    // made later may observe one made earlier, never the other way round.
    _pending.reset();
    _bindings.clear();
    _nonLazy.clear();
    _singles.clear();
    while (!_owned.empty())
        _owned.pop_back();
}

void DiContainer::Install(IInstaller& installer)
{
    FlushBindings();
    installer.InstallBindings(*this);
    // Commits the installer's last statement here, so a mistake in it throws from Install and not
    // from some later, unrelated call.
    FlushBindings();
}

void DiContainer::Start()
{
    FlushBindings();
    if (_phase != Phase::Installing) {
        Log::Warning("DiContainer: Start was called again; ignored");
        return;
    }
    // Indexes, not iterators: making a single may add at-start bindings or queued objects.
    _phase = Phase::MakingSingles;
    for (size_t i = 0; i < _nonLazy.size(); ++i) {
        // Copied, because Get may append to _nonLazy and move its elements.
        auto provider = _nonLazy[i];
        provider->Get(*this);
    }
    _phase = Phase::FillingQueue;
    for (size_t i = 0; i < _queued.size(); ++i) {
        // Moved out for the same reason: the call may enqueue more. Entries added meanwhile are
        // still reached, since the size is read on each pass.
        auto inject = std::move(_queued[i]);
        inject();
    }
    _queued.clear();
    _phase = Phase::Started;
}

void DiContainer::Enqueue(std::function<void()> inject)
{
    FlushBindings();
    if (_phase == Phase::Started)
        inject();
    else
        _queued.push_back(std::move(inject));
}

std::shared_ptr<Detail::PendingBinding> DiContainer::BeginBinding()
{
    FlushBindings();
    _pending = std::make_shared<Detail::PendingBinding>();
    return _pending;
}

void DiContainer::FlushBindings()
{
    if (!_pending)
        return;
    // Taken out of _pending before the commit, because making a non-lazy object can lead back into
    // FlushBindings, which must then find nothing open. A statement whose commit throws is
    // dropped, not retried.
    auto pending = std::move(_pending);
    pending->committed = true;
    if (!pending->discarded)
        Commit(*pending);
}

// Statements naming the same concrete class and id share one provider, so binding two interfaces
// to one class in separate statements gives one object. Different ids give separate objects, and
// instance bindings are not shared this way.
std::shared_ptr<IProvider> DiContainer::ProviderFor(const Detail::PendingBinding& pending)
{
    if (!pending.makeProvider)
        throw InjectionException(Format(
            "The binding of {0}{1} does not say how to make it: bind it To<> a class, FromInstance, FromNewObject or FromTemplate",
            ContractNames(pending), IdSuffix(pending.id.text())));
    auto made = pending.makeProvider();
    if (!pending.shareByConcrete)
        return made;
    Key key{pending.concrete, pending.id.text()};
    auto it = _singles.find(key);
    if (it == _singles.end())
        return _singles.emplace(key, made).first->second;
    if (it->second->Kind() != made->Kind())
        throw InjectionException(Format("{0}{1} is bound as a single made two ways ({2} and {3})", pending.concreteName,
                                        IdSuffix(pending.id.text()), it->second->Kind(), made->Kind()));
    return it->second;
}

// Duplicates are checked and the provider is found before anything is inserted, so a statement
// that fails there leaves none of its contracts bound.
void DiContainer::Commit(const Detail::PendingBinding& pending)
{
    for (const auto& contract : pending.contracts)
        if (_bindings.count({contract.type, pending.id.text()}))
            throw InjectionException(
                Format("{0}{1} is already bound in this container", contract.name, IdSuffix(pending.id.text())));
    auto provider = ProviderFor(pending);
    for (const auto& contract : pending.contracts)
        _bindings.emplace(Key{contract.type, pending.id.text()}, Binding{provider, contract.cast});
    if (!pending.nonLazy)
        return;
    _nonLazy.push_back(provider);
    // In the earlier phases the loop in Start reaches the provider just added; from here on that
    // loop is over, so the object is made at once.
    if (_phase == Phase::FillingQueue || _phase == Phase::Started)
        provider->Get(*this);
}

std::pair<const DiContainer::Binding*, DiContainer*> DiContainer::FindBinding(std::type_index type, const std::string& id)
{
    for (DiContainer* c = this; c; c = c->_parent) {
        c->FlushBindings();
        auto it = c->_bindings.find({type, id});
        if (it != c->_bindings.end())
            return {&it->second, c};
    }
    return {nullptr, nullptr};
}

// When not required, a missing binding and a destroyed object both give null, though making the
// object may still throw.
void* DiContainer::ResolveRaw(const std::type_info& type, const BindingId& id, bool required)
{
    auto [binding, owner] = FindBinding(type, id.text());
    if (!binding) {
        if (!required)
            return nullptr;
        throw InjectionException(Format("Unable to resolve {0}{1}: nothing is bound to it in this container or its parents{2}",
                                        TypeName(type), IdSuffix(id.text()), InjectingSuffix()));
    }
    // The provider receives the container that holds the binding, which may be a parent of the one
    // asked.
    void* object = binding->provider->Get(*owner);
    if (!object) {
        if (!required)
            return nullptr;
        throw InjectionException(Format("Unable to resolve {0}{1}: its object was destroyed{2}", TypeName(type),
                                        IdSuffix(id.text()), InjectingSuffix()));
    }
    // The provider's pointer is to the concrete class, and a base class may sit at another
    // address, so the cast turns it into the requested contract before the type is lost again.
    return binding->cast(object);
}

std::string DiContainer::InjectingSuffix() const
{
    if (_injecting.empty())
        return {};
    return Format(" (while injecting {0})", TypeName(*_injecting.back()));
}

void DiContainer::InjectGameObject(GameObject& root)
{
    FlushBindings();
    TreeInjector::Inject(root, *this);
}

// The order matters: the copy is built inactive, injected, and only then activated, so its
// components wake with their dependencies in place.
GameObject* DiContainer::InstantiateWithInjection(const Template& source, Transform* parent)
{
    GameObject* root = BuildInactive(source, parent);
    if (!root)
        return nullptr;
    InjectGameObject(*root);
    ActivateAsTemplate(*root, source);
    return root;
}

// The nearest container with a scene decides; null makes ActiveSceneScope do nothing, leaving new
// objects in the world's active scene.
Scene* DiContainer::objectScene() const
{
    for (const DiContainer* c = this; c; c = c->_parent)
        if (c->_objectScene)
            return c->_objectScene;
    return nullptr;
}

GameObject* DiContainer::CreateInactiveObject(const std::string& name)
{
    ActiveSceneScope scope(objectScene());
    return GameObject::Create(name, nullptr, false);
}

GameObject* DiContainer::BuildInactive(const Template& source, Transform* parent)
{
    if (!source.build) {
        Log::Error(Format("DiContainer: the template '{0}' has no builder", source.address));
        return nullptr;
    }
    GameObject* root = nullptr;
    {
        // The scope also restores the previous scene if the builder throws. With a parent given,
        // the active scene is left alone.
        ActiveSceneScope scope(parent ? nullptr : objectScene());
        root = source.build(parent);
    }
    if (!root) {
        Log::Error(Format("DiContainer: the template '{0}' built nothing", source.address));
        return nullptr;
    }
    if (root->activeSelf())
        Log::Warning(Format("DiContainer: the template '{0}' was built active, so it may wake before it is injected", source.address),
                     root->name());
    return root;
}

void DiContainer::ActivateAsTemplate(GameObject& root, const Template& source)
{
    // A template marked inactive stays inactive after injection.
    root.SetActive(source.activeSelf);
}

} // namespace Engine
