/*
 * Builds and maintains the tree of game objects. A parent owns its children and a scene owns its
 * roots through unique_ptr, while _parent, _scene and _transform are plain back pointers that must
 * be updated whenever ownership moves. Changes to the tree are reported to the World with
 * MarkStructureChanged, and Lifecycle handles the resulting activation and destruction.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <algorithm>

namespace Engine {

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

GameObject::~GameObject()
{
    // Children and components go with their parent; their Refs read empty from here on.
    for (auto& child : _children)
        child.reset();
    _children.clear();
    // Goes backwards so that the Transform in slot 0 is destroyed after the other components.
    for (auto it = _components.rbegin(); it != _components.rend(); ++it)
        it->reset();
    _components.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent, bool active)
{
    World* world = World::Current();
    if (!world)
        throw InvalidOperationException("GameObject::Create needs a live World");
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    go->_activeSelf = active;
    auto transform = std::make_unique<Transform>();
    transform->_gameObject = go;
    go->_transform = transform.get();
    // The Transform takes slot 0 directly, without AttachComponent, which later relies on finding
    // it there.
    go->_components.push_back(std::move(transform));

    // A child joins its parent's scene; a root goes to the active scene, or to the persistent one
    // if none is active.
    if (parent) {
        GameObject* p = parent->gameObject();
        go->_parent = p;
        go->_scene = p->_scene;
        p->_children.push_back(std::move(owned));
    } else {
        Scene* scene = world->activeScene();
        if (!scene)
            scene = &world->persistentScene();
        go->_scene = scene;
        scene->AddRoot(std::move(owned));
    }
    world->MarkStructureChanged();
    // Runs last, when the object already has its Transform, parent and scene.
    Lifecycle::RefreshActivation(go);
    return go;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component)
{
    Component* c = component.get();
    c->_gameObject = this;
    if (auto* t = dynamic_cast<Transform*>(c)) {
        // A special transform (a UI rect) replaces the plain one while nothing else refers to it.
        if (_transform && typeid(*_transform) == typeid(Transform)) {
            t->SetLocalPositionAndRotation(_transform->localPosition(), _transform->localRotation());
            t->SetLocalScale(_transform->localScale());
            // Destroys the old Transform, so its position, rotation and scale have to be copied
            // before this.
            _components[0] = std::move(component);
            _transform = t;
            return;
        }
        Log::Error("A GameObject can only have one Transform: '" + name() + "'", name());
        return;
    }
    _components.push_back(std::move(component));
    _scene->world().MarkStructureChanged();
    // On an inactive object the component is just stored here, without being enabled.
    if (_activeInHierarchy)
        Lifecycle::EnableComponent(c);
}

// Hands ownership to the caller, who must store the result or the object is destroyed with it.
// Returns null if the parent does not list the object. _scene is left as it was.
std::unique_ptr<GameObject> GameObject::DetachFromParent()
{
    if (!_parent)
        return _scene->TakeRoot(this);
    auto& siblings = _parent->_children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& p) { return p.get() == this; });
    if (it == siblings.end())
        return nullptr;
    auto owned = std::move(*it);
    siblings.erase(it);
    _parent = nullptr;
    return owned;
}

void GameObject::MoveToScene(Scene* scene)
{
    _scene = scene;
    for (auto& child : _children)
        child->MoveToScene(scene);
}

void GameObject::SetActive(bool value)
{
    // Setting the current value again does nothing, and an object being destroyed can no longer be
    // switched.
    if (_activeSelf == value || _destroying)
        return;
    _activeSelf = value;
    Lifecycle::RefreshActivation(this);
}

void GameObject::SetLayer(int layer)
{
    if (layer < 0 || layer > 31)
        throw ArgumentOutOfRangeException("layer");
    _layer = layer;
}

void GameObject::SetLayerRecursively(int layer)
{
    // Throws on a bad layer before anything is changed, so the children are not left half updated.
    SetLayer(layer);
    for (auto& c : _children)
        c->SetLayerRecursively(layer);
}

GameObject* GameObject::GetChild(int index) const
{
    if (index < 0 || index >= childCount())
        throw ArgumentOutOfRangeException("index");
    return _children[static_cast<size_t>(index)].get();
}

int GameObject::siblingIndex() const
{
    if (_parent) {
        auto& s = _parent->_children;
        return static_cast<int>(std::find_if(s.begin(), s.end(), [this](auto& p) { return p.get() == this; }) - s.begin());
    }
    auto roots = _scene->GetRootGameObjects();
    return static_cast<int>(std::find(roots.begin(), roots.end(), this) - roots.begin());
}

void GameObject::SetSiblingIndex(int index)
{
    auto move = [&](std::vector<std::unique_ptr<GameObject>>& list) {
        auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
        if (it == list.end())
            return;
        auto owned = std::move(*it);
        list.erase(it);
        // Clamped after the removal, when size() is the last valid insert position. In a list A,
        // B, C, moving A to 5 clamps to 2 and gives B, C, A.
        index = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + index, std::move(owned));
    };
    move(_parent ? _parent->_children : _scene->_roots);
    _scene->world().MarkStructureChanged();
}

GameObject* GameObject::FindChild(const std::string& path) const
{
    auto slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (auto& c : _children) {
        if (c->name() == head) {
            if (slash == std::string::npos)
                return c.get();
            // Names may repeat, so a failed search below one match moves on to the next sibling of
            // that name. For "a/b" the head is "a" and "b" is looked up inside it.
            if (auto* found = c->FindChild(path.substr(slash + 1)))
                return found;
        }
    }
    return nullptr;
}

bool GameObject::IsChildOf(const GameObject* ancestor) const
{
    // Starts at the object itself, so it counts as its own child; a null ancestor gives false.
    for (const GameObject* go = this; go; go = go->_parent)
        if (go == ancestor)
            return true;
    return false;
}

void GameObject::DontDestroyOnLoad()
{
    if (_parent) {
        Log::Warning("DontDestroyOnLoad only works for root GameObjects: '" + name() + "'", name());
        return;
    }
    World& world = _scene->world();
    Scene& persistent = world.persistentScene();
    if (_scene == &persistent)
        return;
    // Detaching must come before MoveToScene, because a root is taken out of the scene that _scene
    // still points to. The local pointer keeps the object alive in between.
    auto owned = DetachFromParent();
    MoveToScene(&persistent);
    persistent.AddRoot(std::move(owned));
    world.MarkStructureChanged(); // the scenes' order of objects changed
    Lifecycle::RefreshActivation(this);
}

void Destroy(Object* obj, float delaySeconds)
{
    if (!obj)
        return;
    // Without a current World the request is dropped and the object stays.
    if (World* world = World::Current())
        world->QueueDestroy(obj, delaySeconds);
}

void DestroyImmediate(Object* obj)
{
    if (obj)
        Lifecycle::DestroyNow(obj);
}

} // namespace Engine
