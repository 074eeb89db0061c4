/*
 * Owns a scene's root objects through unique pointers, hands out raw pointers to them, and
 * searches the tree below them. TakeRoot and AddRoot move ownership out of and into the root list,
 * whose order also decides the search order.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/World.h"

#include <algorithm>

namespace Engine {

Scene::Scene(World& world, std::string name, int id, bool persistent)
    : _world(world), _name(std::move(name)), _id(id), _persistent(persistent)
{
}

Scene::~Scene()
{
    // Roots are freed last-first so later objects (which may observe earlier ones) go first.
    while (!_roots.empty())
        _roots.pop_back();
}

void Scene::Start()
{
    if (_started)
        return;
    // Set before the refresh, so a Start call made while objects wake returns at once.
    _started = true;
    Lifecycle::RefreshScene(*this);
}

std::vector<GameObject*> Scene::GetRootGameObjects() const
{
    std::vector<GameObject*> out;
    out.reserve(_roots.size());
    for (auto& r : _roots)
        out.push_back(r.get());
    return out;
}

GameObject* Scene::Find(const std::string& name) const
{
    auto slash = name.find('/');
    if (slash != std::string::npos) {
        std::string head = name.substr(0, slash);
        for (auto& r : _roots)
            if (r->name() == head)
                if (auto* found = r->FindChild(name.substr(slash + 1)))
                    return found;
        return nullptr;
    }
    std::vector<GameObject*> stack;
    // Pushed in reverse so that the first root, and below it the first child, is popped first.
    for (auto it = _roots.rbegin(); it != _roots.rend(); ++it)
        stack.push_back(it->get());
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        if (go->name() == name)
            return go;
        for (int i = go->childCount() - 1; i >= 0; --i)
            stack.push_back(go->GetChild(i));
    }
    return nullptr;
}

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject* go)
{
    auto it = std::find_if(_roots.begin(), _roots.end(), [go](auto& p) { return p.get() == go; });
    if (it == _roots.end())
        return nullptr;
    auto owned = std::move(*it);
    _roots.erase(it);
    return owned;
}

void Scene::AddRoot(std::unique_ptr<GameObject> go, int index)
{
    // The default index of -1 appends, as does one past the end.
    if (index < 0 || index > static_cast<int>(_roots.size()))
        _roots.push_back(std::move(go));
    else
        _roots.insert(_roots.begin() + index, std::move(go));
}

} // namespace Engine
