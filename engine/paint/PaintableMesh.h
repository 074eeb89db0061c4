#pragma once
// The paintable side of a mesh object: the textures painted on it and where each of their
// texels lies on the mesh. Painters reach it while it is activated, enabled and its object is
// active (and its layer is in the painter's mask).
#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/paint/TexelSurfaceMap.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Mesh;
class MeshFilter;

class PaintableMesh : public Component {
public:
    // Textures activated with this paintable, in registration order.
    void Register(PaintableTexture* texture);
    void Unregister(PaintableTexture* texture);
    std::vector<PaintableTexture*> textures() const;
    // Calls f(PaintableTexture&) for each live registered texture; safe if f registers more.
    template <typename F>
    void ForEachTexture(F&& f) const
    {
        // f may destroy this mesh (a handler of a hit on it): the walk ends there.
        const Ref<const PaintableMesh> self(this);
        for (size_t i = 0; self && i < _textures.size(); ++i)
            if (PaintableTexture* t = _textures[i].get())
                f(*t);
    }

    // Creates every registered texture's pixels (clear colour) and binds each into its
    // material slot as the renderer's materials are now. Activating again starts afresh.
    void Activate();
    void Deactivate();
    bool activated() const { return _activated; }
    // Activated, enabled and on an active object.
    bool paintable() const { return _activated && isActiveAndEnabled(); }

    // The mesh painted: the MeshFilter's shared mesh.
    std::shared_ptr<Mesh> mesh() const;
    // World-space box around the mesh (the renderer's bounds).
    Bounds worldBounds() const;
    // Where the texture's texels lie on the mesh (object space), built on first use and again
    // when the mesh changed; null without a mesh.
    const TexelSurfaceMap* SurfaceMap(const PaintableTexture& texture);
    // The share of the texture's texels that paint can reach (0..1): what a whole-mesh fill
    // covers. 0 for a texture that is not activated or a mesh without that UV set.
    float ReachableShare(const PaintableTexture& texture);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct MapEntry {
        const Mesh* mesh;
        uint64_t version;
        int uvSet, subMesh, width, height;
        std::unique_ptr<TexelSurfaceMap> map;
    };

    std::vector<Ref<PaintableTexture>> _textures; // destroyed ones read empty
    mutable Ref<MeshFilter> _filter;              // looked up once
    std::vector<MapEntry> _maps;
    bool _activated = false;
};

} // namespace Engine
