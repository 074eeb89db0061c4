#include "engine/core/Lifecycle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <algorithm>

namespace Engine {

void Lifecycle::SortByExecutionOrder(std::vector<Component*>& components)
{
    std::stable_sort(components.begin(), components.end(),
                     [](const Component* a, const Component* b) { return a->ExecutionOrder() < b->ExecutionOrder(); });
}

void Lifecycle::Collect(GameObject* go, bool parentActive, std::vector<Component*>& woke, std::vector<Component*>& slept)
{
    const bool sceneLive = go->_scene && go->_scene->isStarted();
    const bool active = parentActive && go->_activeSelf && sceneLive && !go->_destroying;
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
            if (c && c->_onEnableCalled && !c->_gameObject->_activeInHierarchy) {
                c->_onEnableCalled = false;
                World::Guarded(c->name(), [c] { c->OnDisable(); });
            }
        }
    }
    if (!woke.empty())
        Wake(woke);
}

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
        if (!c->_awoken) {
            c->_awoken = true;
            World::Guarded(c->name(), [c] { c->Awake(); });
        }
        c = ref.get();
        if (c && !c->_destroyed && c->_enabled && !c->_onEnableCalled && c->_gameObject->_activeInHierarchy) {
            c->_onEnableCalled = true;
            World::Guarded(c->name(), [c] { c->OnEnable(); });
            if ((c = ref.get()) && c->_onEnableCalled)
                c->_gameObject->_scene->world().QueueStart(c);
        }
    }
}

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

void CollectSubtree(GameObject* go, std::vector<GameObject*>& objects, std::vector<Component*>& components)
{
    objects.push_back(go);
    for (auto& c : go->components())
        components.push_back(c.get());
    for (int i = 0; i < go->childCount(); ++i)
        CollectSubtree(go->GetChild(i), objects, components);
}

} // namespace

void Lifecycle::DestroyNow(Object* obj)
{
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        if (go->_destroying)
            return;
        World& world = go->_scene->world();
        std::vector<GameObject*> objects;
        std::vector<Component*> components;
        CollectSubtree(go, objects, components);
        for (auto* o : objects)
            o->_destroying = true;
        world.routines().StopAllOwnedBy(components);
        world.MarkStructureChanged();

        std::vector<Ref<Component>> refs(components.begin(), components.end());
        for (auto& ref : refs) {
            Component* c = ref.get();
            if (c && c->_onEnableCalled) {
                c->_onEnableCalled = false;
                World::Guarded(c->name(), [c] { c->OnDisable(); });
            }
        }
        for (auto& ref : refs) {
            Component* c = ref.get();
            if (c && c->_awoken && !c->_destroyed) {
                c->_destroyed = true;
                World::Guarded(c->name(), [c] { c->OnDestroy(); });
            }
        }
        for (auto* o : objects)
            o->_activeInHierarchy = false;
        // Detach from the owner; the unique_ptr going out of scope frees the subtree.
        std::unique_ptr<GameObject> owned;
        if (go->_parent) {
            auto& siblings = go->_parent->_children;
            auto it = std::find_if(siblings.begin(), siblings.end(), [go](auto& p) { return p.get() == go; });
            if (it != siblings.end()) {
                owned = std::move(*it);
                siblings.erase(it);
            }
        } else {
            owned = go->_scene->TakeRoot(go);
        }
        return;
    }
    if (auto* c = dynamic_cast<Component*>(obj)) {
        GameObject* go = c->_gameObject;
        if (!go || c->_destroyed)
            return;
        if (c == go->_transform) {
            Log::Error("Can't destroy Transform component of '" + go->name() + "'", go->name());
            return;
        }
        World& world = go->_scene->world();
        world.routines().StopAll(c);
        world.MarkStructureChanged();
        Ref<Component> ref(c);
        if (c->_onEnableCalled) {
            c->_onEnableCalled = false;
            World::Guarded(c->name(), [c] { c->OnDisable(); });
        }
        if ((c = ref.get()) && c->_awoken && !c->_destroyed) {
            c->_destroyed = true;
            World::Guarded(c->name(), [c] { c->OnDestroy(); });
        }
        if (!(c = ref.get()))
            return;
        c->_destroyed = true;
        auto& list = go->_components;
        auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
        if (it != list.end()) {
            std::unique_ptr<Component> owned = std::move(*it);
            list.erase(it);
        }
        return;
    }
    Log::Error("Destroy: unsupported object type");
}

} // namespace Engine
