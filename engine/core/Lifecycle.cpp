/*
 * Turns changes of activation, enabling and destruction into component callbacks. An activation
 * change first updates the flags of the whole subtree and lists the affected components, and only
 * then runs callbacks, so these see a finished state. Callbacks may change or destroy the very
 * objects being walked, so the loops hold Refs, fetch the pointer anew and test the flags before
 * each call. The per-component flags are set before the callback they stand for, which keeps a
 * nested change from sending it twice.
 */
#include "engine/core/Lifecycle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <algorithm>

namespace Engine {

// The sort is stable, so components of equal order keep the order they were collected in: orders
// 0, -5, 0 run as -5, then the two zeros as they stood.
void Lifecycle::SortByExecutionOrder(std::vector<Component*>& components)
{
    std::stable_sort(components.begin(), components.end(),
                     [](const Component* a, const Component* b) { return a->ExecutionOrder() < b->ExecutionOrder(); });
}

void Lifecycle::Collect(GameObject* go, bool parentActive, std::vector<Component*>& woke, std::vector<Component*>& slept)
{
    // Nothing counts as active until its scene has started, so objects built earlier get their
    // callbacks from the scene's refresh.
    const bool sceneLive = go->_scene && go->_scene->isStarted();
    const bool active = parentActive && go->_activeSelf && sceneLive && !go->_destroying;
    // Only objects whose state flips are listed. With an inactive parent, switching a child on
    // changes only its own flag, and the child is listed later, when the parent becomes active.
    if (active != go->_activeInHierarchy) {
        go->_activeInHierarchy = active;
        for (auto& c : go->_components)
            if (!c->_destroyed)
                (active ? woke : slept).push_back(c.get());
    }
    for (auto& child : go->_children)
        Collect(child.get(), active, woke, slept);
}

void Lifecycle::RefreshActivation(GameObject* go)
{
    std::vector<Component*> woke;
    std::vector<Component*> slept;
    // The parent's stored flag is taken as it stands, so it must already be up to date; a root
    // counts as having an active parent.
    const bool parentActive = go->_parent ? go->_parent->_activeInHierarchy : true;
    Collect(go, parentActive, woke, slept);
    Apply(go->_scene->world(), woke, slept);
}

void Lifecycle::RefreshScene(Scene& scene)
{
    std::vector<Component*> woke;
    std::vector<Component*> slept;
    for (GameObject* root : scene.GetRootGameObjects())
        Collect(root, true, woke, slept);
    Apply(scene.world(), woke, slept);
}

void Lifecycle::Apply(World& world, std::vector<Component*>& woke, std::vector<Component*>& slept)
{
    if (woke.empty() && slept.empty())
        return;
    world.MarkStructureChanged();

    if (!slept.empty()) {
        SortByExecutionOrder(slept);
        world.routines().StopAllOwnedBy(slept);
        std::vector<Ref<Component>> refs(slept.begin(), slept.end());
        for (auto& ref : refs) {
            Component* c = ref.get();
            // An earlier OnDisable of this batch may have activated the object again. The nested
            // wake then skipped OnEnable because _onEnableCalled was still set, so skipping
            // OnDisable here keeps the two paired.
            if (c && c->_onEnableCalled && !c->_gameObject->_activeInHierarchy) {
                c->_onEnableCalled = false;
                World::Guarded(c->name(), [c] { c->OnDisable(); });
            }
        }
    }
    if (!woke.empty())
        Wake(woke);
}

// Each component gets Awake and then OnEnable before the next one's turn, so a later component of
// the batch may not be awake yet when an earlier one is enabled.
void Lifecycle::Wake(const std::vector<Component*>& batch)
{
    std::vector<Component*> sorted = batch;
    SortByExecutionOrder(sorted);
    std::vector<Ref<Component>> refs(sorted.begin(), sorted.end());
    for (auto& ref : refs) {
        Component* c = ref.get();
        // An earlier callback of the batch may have deactivated this object again.
        if (!c || c->_destroyed || !c->_gameObject->_activeInHierarchy)
            continue;
        // Awake runs once in a component's life, even when the component is disabled; OnEnable
        // below also needs _enabled.
        if (!c->_awoken) {
            c->_awoken = true;
            World::Guarded(c->name(), [c] { c->Awake(); });
        }
        // Awake may have destroyed the component, disabled it or deactivated its object, so
        // everything is checked again.
        c = ref.get();
        if (c && !c->_destroyed && c->_enabled && !c->_onEnableCalled && c->_gameObject->_activeInHierarchy) {
            c->_onEnableCalled = true;
            World::Guarded(c->name(), [c] { c->OnEnable(); });
            // Start is queued only if the component still exists and OnEnable did not end with it
            // disabled.
            if ((c = ref.get()) && c->_onEnableCalled)
                c->_gameObject->_scene->world().QueueStart(c);
        }
    }
}

// Wake tests _enabled, so that must be set before this call for OnEnable to go out. On an inactive
// object nothing happens now; its next activation does the work.
void Lifecycle::EnableComponent(Component* c)
{
    GameObject* go = c->_gameObject;
    if (!go || !go->_activeInHierarchy || c->_onEnableCalled || c->_destroyed)
        return;
    go->_scene->world().MarkStructureChanged();
    Wake({c});
}

void Lifecycle::DisableComponent(Component* c)
{
    if (!c->_onEnableCalled)
        return;
    c->_gameObject->_scene->world().MarkStructureChanged();
    c->_onEnableCalled = false;
    World::Guarded(c->name(), [c] { c->OnDisable(); });
}

namespace {

// Lists each object before its children, which gives the destroy callbacks their tree order.
void CollectSubtree(GameObject* go, std::vector<GameObject*>& objects, std::vector<Component*>& components)
{
    objects.push_back(go);
    for (auto& c : go->components())
        components.push_back(c.get());
    for (int i = 0; i < go->childCount(); ++i)
        CollectSubtree(go->GetChild(i), objects, components);
}

} // namespace

// A null pointer fails both casts and ends in the error message.
void Lifecycle::DestroyNow(Object* obj)
{
    if (auto* go = dynamic_cast<GameObject*>(obj))
        DestroyObject(go);
    else if (auto* c = dynamic_cast<Component*>(obj))
        DestroyComponent(c);
    else
        Log::Error("Destroy: unsupported object type");
}

void Lifecycle::SendOnDisable(const std::vector<Ref<Component>>& going)
{
    for (auto& ref : going) {
        Component* c = ref.get();
        if (c && c->_onEnableCalled) {
            c->_onEnableCalled = false;
            World::Guarded(c->name(), [c] { c->OnDisable(); });
        }
    }
}

void Lifecycle::SendOnDestroy(const std::vector<Ref<Component>>& going)
{
    for (auto& ref : going) {
        Component* c = ref.get();
        // A component that never woke gets no OnDestroy, for instance one on an object that was
        // never active.
        if (c && c->_awoken && !c->_destroyed) {
            c->_destroyed = true;
            World::Guarded(c->name(), [c] { c->OnDestroy(); });
        }
    }
}

void Lifecycle::DestroyObject(GameObject* go)
{
    // The mark is set on the whole subtree, so a callback that destroys this object or one below
    // it again returns here.
    if (go->_destroying)
        return;
    World& world = go->_scene->world();
    Ref<GameObject> self(go);

    // 1. The subtree leaves the frame: it can't be activated again, its routines stop and the
    //    frame's walks drop it.
    std::vector<GameObject*> objects;
    std::vector<Component*> components;
    CollectSubtree(go, objects, components);
    for (auto* o : objects)
        o->_destroying = true;
    world.routines().StopAllOwnedBy(components);
    world.MarkStructureChanged();

    // 2. OnDisable across the whole subtree, then 3. OnDestroy across it, in tree order.
    const std::vector<Ref<Component>> going(components.begin(), components.end());
    // Every OnDisable comes before the first OnDestroy, and the objects' active flags are cleared
    // only after both passes.
    SendOnDisable(going);
    SendOnDestroy(going);
    if (!self)
        return; // a callback destroyed an object above this one, and this with it
    for (auto* o : objects)
        o->_activeInHierarchy = false;

    // 4. Out of the tree; the subtree is freed with the ownership taken here.
    go->DetachFromParent().reset();
}

void Lifecycle::DestroyComponent(Component* c)
{
    GameObject* go = c->_gameObject;
    if (!go || c->_destroyed)
        return;
    // A Transform goes only with its whole object.
    if (c == go->_transform) {
        Log::Error("Can't destroy Transform component of '" + go->name() + "'", go->name());
        return;
    }
    World& world = go->_scene->world();
    world.routines().StopAll(c);
    world.MarkStructureChanged();

    const std::vector<Ref<Component>> going{Ref<Component>(c)};
    SendOnDisable(going);
    SendOnDestroy(going);
    if (!(c = going.front().get()))
        return; // its object went during the callbacks

    // Out of its object's list; freed here.
    c->_destroyed = true;
    auto& list = go->_components;
    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    if (it != list.end()) {
        // Ownership is moved out before the erase, so the component's destructor runs after the
        // list has closed up without it.
        std::unique_ptr<Component> owned = std::move(*it);
        list.erase(it);
    }
}

} // namespace Engine
