#pragma once
// What the scene walks of a world found, per component type: the components on active
// objects, kept until the world's structure next changes. The frame asks for cameras, canvases
// and renderers several times over a scene that seldom changes; a walk with a cast at every
// component each time cost more than the rest of a steady frame's game work.
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {

class SceneQueryCache {
public:
    struct Found {
        unsigned long long version = 0; // the world's structure version it was walked at
        std::vector<void*> components;  // each a pointer to the entry's own type
    };

    Found& For(std::type_index type) { return _found[type]; }

private:
    std::unordered_map<std::type_index, Found> _found;
};

} // namespace Engine
