/*
 * Ties a mesh to the textures painted on it and caches the maps that painters use to find texels
 * on its surface. Activate and Deactivate pass the state on to the registered textures, while
 * OnEnable and OnDisable enter the mesh in the world's registry and take it out. SurfaceMap
 * returns a cached map, or builds one from the mesh's triangles and UVs when none fits.
 */
#include "engine/paint/PaintableMesh.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/paint/PaintRegistry.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <string>

namespace Engine {

void PaintableMesh::Register(PaintableTexture* texture)
{
    if (!texture)
        return;
    for (const auto& t : _textures)
        if (t.get() == texture)
            return;
    _textures.emplace_back(texture);
    // A texture registered late is activated at once; one registered earlier waits for Activate.
    if (_activated)
        texture->Activate(*this);
}

void PaintableMesh::Unregister(PaintableTexture* texture)
{
    // References that have gone empty are dropped along with the texture asked for.
    _textures.erase(std::remove_if(_textures.begin(), _textures.end(), [&](const Ref<PaintableTexture>& t) { return !t || t.get() == texture; }),
                    _textures.end());
}

std::vector<PaintableTexture*> PaintableMesh::textures() const
{
    std::vector<PaintableTexture*> alive;
    for (const auto& t : _textures)
        if (t)
            alive.push_back(t.get());
    return alive;
}

void PaintableMesh::Activate()
{
    // Set before the loop, so Register activates a texture that is added while the loop runs. The
    // loop walks a copy of the list, which such a change does not disturb.
    _activated = true;
    for (PaintableTexture* texture : textures())
        texture->Activate(*this);
}

void PaintableMesh::Deactivate()
{
    _activated = false;
    for (PaintableTexture* texture : textures())
        texture->Deactivate();
}

std::shared_ptr<Mesh> PaintableMesh::mesh() const
{
    // The filter is looked up on first use and kept; while none is found, each call looks again.
    if (!_filter)
        _filter = GetComponent<MeshFilter>();
    return _filter ? _filter->sharedMesh() : nullptr;
}

Bounds PaintableMesh::worldBounds() const
{
    if (auto* renderer = GetComponent<MeshRenderer>())
        return renderer->bounds();
    return Bounds(transform()->position(), Vector3::zero());
}

const TexelSurfaceMap* PaintableMesh::SurfaceMap(const PaintableTexture& texture)
{
    const std::shared_ptr<Mesh> m = mesh();
    if (!m || !texture.current())
        return nullptr;
    const int uvSet = static_cast<int>(texture.Coord);
    const int subMesh = texture.Slot.Index;
    const int width = texture.current()->width(), height = texture.current()->height();
    bool rebuilt = false;
    for (MapEntry& e : _maps) {
        // Textures with the same UV set, slot and size share one map, so two of 512 x 512 on slot
        // 0 need only one build.
        if (e.uvSet == uvSet && e.subMesh == subMesh && e.width == width && e.height == height) {
            // The version is compared too, because the same mesh object can change its contents.
            if (e.mesh == m.get() && e.version == m->version())
                return e.map.get();
            e.map.reset(); // the mesh changed: build again below
            e.mesh = nullptr;
            rebuilt = true;
        }
    }
    _maps.erase(std::remove_if(_maps.begin(), _maps.end(), [](const MapEntry& e) { return !e.map; }), _maps.end());

    const auto& uvs = m->uv(uvSet);
    static const std::vector<uint32_t> noTriangles;
    const bool hasSubMesh = subMesh >= 0 && subMesh < m->subMeshCount();
    // UVs are matched to vertices by index, so a set of any other length counts as missing.
    const bool hasUvs = uvs.size() == m->vertices().size();
    // The renderer draws no sub-mesh for a material past the mesh's last one, so such a slot
    // shows nothing to paint: said once, when its map is first made, not on every hit.
    if (!rebuilt && !hasSubMesh)
        Log::Warning("Paintable texture slot " + std::to_string(subMesh) + " has no sub-mesh: the mesh has " +
                         std::to_string(m->subMeshCount()) + ", so nothing is painted",
                     texture.name());
    if (!rebuilt && !hasUvs)
        Log::Warning("Paintable texture UV set " + std::to_string(uvSet) + " is not on the mesh, so nothing is painted", texture.name());
    TexelMapInput input{m->vertices(), uvs, hasSubMesh ? m->GetTriangles(subMesh) : noTriangles, width, height};
    // Without indices the map covers nothing, yet it is cached like any other, so later hits find
    // it and neither rebuild nor warn again.
    if (!hasUvs)
        input.indices = {};
    // Each map sits behind its own pointer, so growing the list does not move maps handed out
    // earlier. A rebuild for a changed mesh does destroy the old map, so callers should not keep
    // the result.
    _maps.push_back({m.get(), m->version(), uvSet, subMesh, width, height, std::make_unique<TexelSurfaceMap>(input)});
    return _maps.back().map.get();
}

float PaintableMesh::ReachableShare(const PaintableTexture& texture)
{
    const TexelSurfaceMap* map = SurfaceMap(texture);
    if (!map || map->width() == 0 || map->height() == 0)
        return 0.0f;
    // 131072 mapped texels on a 512 x 512 texture give 0.5. The sizes become floats before they
    // are multiplied, so a large texture cannot overflow an int.
    return static_cast<float>(map->mappedCount()) / (static_cast<float>(map->width()) * static_cast<float>(map->height()));
}

void PaintableMesh::OnEnable()
{
    if (World* w = world())
        PaintRegistry::Of(*w).Add(this);
}

void PaintableMesh::OnDisable()
{
    // Uses GetSystem and not Of, so that disabling never creates a registry just to remove from
    // it.
    if (World* w = world())
        if (auto* registry = w->GetSystem<PaintRegistry>())
            registry->Remove(this);
}

void PaintableMesh::OnDestroy()
{
    // Deactivation comes before the clear, which drops the references needed to reach the
    // textures.
    for (PaintableTexture* texture : textures())
        texture->Deactivate();
    _textures.clear();
}

} // namespace Engine
