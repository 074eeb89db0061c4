#pragma once
// Base of every behaviour attached to a GameObject. The GameObject owns its components; the
// World calls the lifecycle callbacks below in the documented order.
#include "engine/core/Object.h"

#include <vector>

namespace Engine {

class GameObject;
class Transform;
class World;
class Routine;
class RoutineHandle;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject* gameObject() const { return _gameObject; }
    Transform* transform() const;
    World* world() const;

    // The object's name: components report errors with it.
    const std::string& name() const;

    // -- enabling
    bool enabled() const { return _enabled; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    // Orders Awake, OnEnable, Start, Update and LateUpdate across types (lower first).
    virtual int ExecutionOrder() const { return 0; }

    // -- queries on the owning object
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    bool CompareTag(const std::string& tag) const;

    // -- routines owned by this component (stopped when its object deactivates or dies)
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    // -- lifecycle (public so the World and tests can drive them; game code never calls them)
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    bool HasAwoken() const { return _awoken; }
    bool HasStarted() const { return _started; }

private:
    friend class GameObject;
    friend class World;
    friend class Lifecycle;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _onEnableCalled = false; // OnEnable ran and OnDisable has not since
    bool _started = false;
    bool _startQueued = false;
    bool _destroyed = false;
};

} // namespace Engine

// The component queries above are defined with GameObject.
#include "engine/core/GameObject.h"
