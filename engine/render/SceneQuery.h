#pragma once
// Enabled components of one type on active objects across every scene of a world, in scene
// then tree order.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

#include <vector>

namespace Engine {

template <typename T>
std::vector<T*> FindEnabledComponents(World& world)
{
    std::vector<T*> found;
    for (Scene* scene : world.scenes())
        for (GameObject* root : scene->GetRootGameObjects())
            for (T* component : root->GetComponentsInChildren<T>(false))
                if (component->enabled())
                    found.push_back(component);
    return found;
}

} // namespace Engine
