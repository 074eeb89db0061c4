#pragma once
// Draws the MeshFilter's mesh on the same object: sub-mesh i with material i. Materials are
// shared (as assigned, possibly used by other renderers) or this renderer's own instances:
// reading materials() copies every shared one into an instance first, so the values written
// through it change this renderer only. A disabled renderer (or inactive object) draws nothing.
#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"

#include <memory>
#include <vector>

namespace Engine {

class MeshRenderer : public Component {
public:
    using MaterialList = std::vector<std::shared_ptr<Material>>;

    // -- shared materials: used as they are
    const MaterialList& sharedMaterials() const { return _materials; }
    void SetSharedMaterials(MaterialList materials);
    std::shared_ptr<Material> sharedMaterial() const { return _materials.empty() ? nullptr : _materials.front(); }
    void SetSharedMaterial(std::shared_ptr<Material> material);

    // -- this renderer's own instances
    const MaterialList& materials();
    // Materials given here count as this renderer's own already (no further copy).
    void SetMaterials(MaterialList materials);
    std::shared_ptr<Material> material();
    void SetMaterial(std::shared_ptr<Material> material);
    // Puts an instance at one slot (the list grows to reach it).
    void SetMaterialAt(int index, std::shared_ptr<Material> material);

    int materialCount() const { return static_cast<int>(_materials.size()); }
    // Whether slot i holds this renderer's own instance.
    bool IsInstance(int index) const;

    // World-space box around the mesh (empty at the object's position without a mesh).
    Bounds bounds() const;

private:
    MaterialList _materials;
    std::vector<bool> _owned;
};

} // namespace Engine
