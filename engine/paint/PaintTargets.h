#pragma once
// Which paintable textures a painter's hit reaches: its target texture alone, or the textures
// of its group on its target model, or on every paintable mesh of the world within reach and on
// a layer of its mask. Only activated, enabled paintables on active objects are reached.
#include "engine/core/Matrix4x4.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/paint/PaintableMesh.h"

#include <algorithm>
#include <vector>

namespace Engine {

class PaintRegistry;
class World;

struct PaintTargetFilter {
    int Group = 0;
    int LayerMask = -1;
    Ref<PaintableTexture> TargetTexture;
    Ref<PaintableMesh> TargetModel;
};

// One reached texture with what a painter needs to paint it.
struct PaintTarget {
    PaintableMesh* paintable = nullptr;
    PaintableTexture* texture = nullptr;
    const TexelSurfaceMap* map = nullptr;
    Matrix4x4 localToWorld;
    Vector3 localCenter;   // the hit's centre in the mesh's space
    float localRadius = 0; // covers the world sphere (exact for uniform scale)
    bool uniformScale = true;
};

// Where a hit lies in one paintable's space.
struct PaintFrame {
    Matrix4x4 localToWorld;
    Vector3 localCenter;
    float localRadius = 0;
    bool uniformScale = true;
};

class PaintTargets {
public:
    // Calls visit(PaintTarget&) for every reached texture of a hit around center. A painter that
    // keeps the world's registry passes it, so the hit does not look it up.
    // The filter is a copy: a handler of the hit may destroy the painter it belongs to.
    template <typename Visit>
    static void ForEach(World& world, PaintTargetFilter filter, Vector3 center, float radius, Visit&& visit,
                        PaintRegistry* registry = nullptr);

private:
    static bool Usable(PaintableMesh& paintable, const PaintTargetFilter& filter);
    // The hit in the paintable's space; false when it cannot reach the mesh.
    static bool Frame(PaintableMesh& paintable, Vector3 center, float radius, PaintFrame& frame);
    // Fills target for a texture of paintable; false when it cannot be painted.
    static bool Prepare(PaintableMesh& paintable, PaintableTexture& texture, const PaintFrame& frame, PaintTarget& target);
    static const std::vector<PaintableMesh*>& Registered(World& world, PaintRegistry* registry);
};

template <typename Visit>
void PaintTargets::ForEach(World& world, PaintTargetFilter filter, Vector3 center, float radius, Visit&& visit,
                           PaintRegistry* registry)
{
    PaintableTexture* only = filter.TargetTexture.get();
    auto reach = [&](PaintableMesh& paintable) {
        PaintFrame frame;
        if (!Usable(paintable, filter) || !Frame(paintable, center, radius, frame))
            return;
        paintable.ForEachTexture([&](PaintableTexture& texture) {
            if (only ? &texture != only : texture.Group != filter.Group)
                return;
            PaintTarget target;
            if (Prepare(paintable, texture, frame, target))
                visit(target);
        });
    };
    if (only) {
        if (PaintableMesh* owner = only->owner())
            reach(*owner);
        return;
    }
    if (PaintableMesh* model = filter.TargetModel.get()) {
        reach(*model);
        return;
    }
    // By index, re-reading the list: an OnModified handler may add or remove paintables, the
    // one it was raised for included, so the walk goes on after the last one it reached.
    const std::vector<PaintableMesh*>& all = Registered(world, registry);
    size_t next = 0;
    while (next < all.size()) {
        PaintableMesh* reached = all[next];
        reach(*reached);
        if (next < all.size() && all[next] == reached) {
            ++next;
        } else if (auto at = std::find(all.begin(), all.end(), reached); at != all.end()) {
            next = static_cast<size_t>(at - all.begin()) + 1;
        }
    }
}

} // namespace Engine
