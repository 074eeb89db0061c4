#pragma once
// A scene owns its root objects. A scene starts inactive while it is built and injected; its
// start wakes every object in it as one activation batch.
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;
class World;

class Scene {
public:
    Scene(World& world, std::string name, int id, bool persistent);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return _name; }
    int id() const { return _id; }
    bool isPersistent() const { return _persistent; }
    bool isStarted() const { return _started; }
    World& world() const { return _world; }

    // Wakes the whole scene in one batch (Awake then OnEnable, by execution order then tree order).
    void Start();

    int rootCount() const { return static_cast<int>(_roots.size()); }
    GameObject* GetRoot(int index) const { return _roots[static_cast<size_t>(index)].get(); }
    std::vector<GameObject*> GetRootGameObjects() const;
    // First object with this name, searched depth-first; "a/b" names a path from a root.
    GameObject* Find(const std::string& name) const;

private:
    friend class GameObject;
    friend class Transform;
    friend class World;
    friend class Lifecycle;

    std::unique_ptr<GameObject> TakeRoot(GameObject* go);
    void AddRoot(std::unique_ptr<GameObject> go, int index = -1);

    World& _world;
    std::string _name;
    int _id;
    bool _persistent;
    bool _started = false;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

} // namespace Engine
