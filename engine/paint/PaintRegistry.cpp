/*
 * Lists a world's paintable meshes as plain pointers, in the order they were added. Of creates the
 * registry when the world has none, Add ignores a mesh already listed, and Remove accepts one that
 * is not.
 */
#include "engine/paint/PaintRegistry.h"

#include "engine/core/World.h"

#include <algorithm>

namespace Engine {

PaintRegistry& PaintRegistry::Of(World& world)
{
    if (auto* existing = world.GetSystem<PaintRegistry>())
        return *existing;
    return world.EmplaceSystem<PaintRegistry>();
}

void PaintRegistry::Add(PaintableMesh* paintable)
{
    if (std::find(_paintables.begin(), _paintables.end(), paintable) == _paintables.end())
        _paintables.push_back(paintable);
}

void PaintRegistry::Remove(PaintableMesh* paintable)
{
    auto it = std::find(_paintables.begin(), _paintables.end(), paintable);
    if (it != _paintables.end())
        _paintables.erase(it);
}

} // namespace Engine
