#pragma once
// A node of the scene tree: owns its components (Transform first) and its children.
#include "engine/core/Component.h"
#include "engine/core/Exceptions.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

class Scene;
class Transform;

class GameObject final : public Object {
public:
    // Creates an object in the world's active scene (or under parent). A new object is active
    // unless `active` is false; builders create roots inactive to fill them before they wake.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr, bool active = true);

    ~GameObject() override;

    Transform* transform() const { return _transform; }
    Scene* scene() const { return _scene; }
    GameObject* parent() const { return _parent; }

    // -- activation
    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool value);

    // -- layers, tags
    int layer() const { return _layer; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(const std::string& t) const { return _tag == t; }

    // -- components
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        AttachComponent(std::move(owned));
        return raw;
    }
    template <typename T>
    T* GetComponent() const
    {
        for (auto& c : _components)
            if (!c->_destroyed)
                if (auto* t = dynamic_cast<T*>(c.get()))
                    return t;
        return nullptr;
    }
    template <typename T>
    T* GetOrAddComponent()
    {
        if (auto* t = GetComponent<T>())
            return t;
        return AddComponent<T>();
    }
    template <typename T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> out;
        for (auto& c : _components)
            if (!c->_destroyed)
                if (auto* t = dynamic_cast<T*>(c.get()))
                    out.push_back(t);
        return out;
    }
    // Tree order: this object first, then children depth-first in sibling order.
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !_activeInHierarchy)
            return nullptr;
        if (auto* t = GetComponent<T>())
            return t;
        for (auto& child : _children)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }
    template <typename T>
    T* GetComponentInParent() const
    {
        for (const GameObject* go = this; go; go = go->_parent)
            if (auto* t = go->GetComponent<T>())
                return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    // -- hierarchy (Transform exposes the same with world-pose handling)
    int childCount() const { return static_cast<int>(_children.size()); }
    GameObject* GetChild(int index) const;
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    GameObject* FindChild(const std::string& name) const; // direct children; "a/b" walks a path
    bool IsChildOf(const GameObject* ancestor) const;

    // Marks the object to survive single-mode scene loads (moves it to the persistent scene).
    void DontDestroyOnLoad();

private:
    friend class Scene;
    friend class Transform;
    friend class World;
    friend class Lifecycle;
    friend class Component;

    explicit GameObject(std::string name);

    void AttachComponent(std::unique_ptr<Component> component);
    // Takes this object out of its parent's children (or its scene's roots) and hands over its
    // ownership; null when it is in neither.
    std::unique_ptr<GameObject> DetachFromParent();
    // Points this object and everything below it at scene (it is placed in the tree separately).
    void MoveToScene(Scene* scene);
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const
    {
        if (!includeInactive && !_activeInHierarchy)
            return;
        for (auto& c : _components)
            if (!c->_destroyed)
                if (auto* t = dynamic_cast<T*>(c.get()))
                    out.push_back(t);
        for (auto& child : _children)
            child->CollectInChildren<T>(out, includeInactive);
    }

    std::vector<std::unique_ptr<Component>> _components; // [0] is the Transform
    std::vector<std::unique_ptr<GameObject>> _children;
    GameObject* _parent = nullptr;
    Scene* _scene = nullptr;
    Transform* _transform = nullptr;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroying = false;
    int _layer = 0;
    std::string _tag = "Untagged";
};

template <typename T>
T* Component::GetComponent() const { return _gameObject->GetComponent<T>(); }
template <typename T>
std::vector<T*> Component::GetComponents() const { return _gameObject->GetComponents<T>(); }
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const { return _gameObject->GetComponentInChildren<T>(includeInactive); }
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const { return _gameObject->GetComponentsInChildren<T>(includeInactive); }
template <typename T>
T* Component::GetComponentInParent() const { return _gameObject->GetComponentInParent<T>(); }

// Destruction: at the end of the frame, after a delay in scaled seconds, or at once.
void Destroy(Object* obj, float delaySeconds = 0.0f);
void DestroyImmediate(Object* obj);

} // namespace Engine
