/*
 * Copies a mesh whole under the target's own name; a UV set out of range leaves the target
 * untouched, while one the mesh merely lacks is logged and copied anyway.
 */
#include "engine/paint/SeamFixer.h"

#include "engine/core/Log.h"

namespace Engine {

void SeamFixer::Generate(const Mesh& source, Mesh& target, int uvSet, float /*threshold*/, float /*border*/)
{
    if (uvSet < 0 || uvSet >= Mesh::UvSetCount) {
        Log::Error("Seam fixer: UV set " + std::to_string(uvSet) + " does not exist", source.name());
        return;
    }
    if (source.uv(uvSet).size() != source.vertices().size())
        Log::Warning("Seam fixer: the mesh has no UV set " + std::to_string(uvSet), source.name());
    std::string name = target.name();
    target = source;
    target.SetName(std::move(name));
}

} // namespace Engine
