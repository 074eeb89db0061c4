#pragma once
// Enabled components of one type on active objects across every scene of a world, in scene
// then tree order.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

#include <vector>

namespace Engine {

// The walk is kept until the structure changes (objects or components added, destroyed, moved,
// woken or put to sleep); enabling is read at every call.
template <typename T>
std::vector<T*> FindEnabledComponents(World& world)
{
    SceneQueryCache::Found& walked = world.sceneQueries().For(typeid(T));
    if (walked.version != world.structureVersion()) {
        walked.components.clear();
        for (Scene* scene : world.scenes())
            for (GameObject* root : scene->GetRootGameObjects())
                for (T* component : root->GetComponentsInChildren<T>(false))
                    walked.components.push_back(component);
        walked.version = world.structureVersion();
    }
    std::vector<T*> found;
    found.reserve(walked.components.size());
    for (void* entry : walked.components) {
        T* component = static_cast<T*>(entry);
        if (component->isActiveAndEnabled())
            found.push_back(component);
    }
    return found;
}

} // namespace Engine
