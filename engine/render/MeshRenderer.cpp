/*
 * Keeps a renderer's material slots and computes its world bounds. Each slot in _materials has a
 * flag in _owned at the same index, so a change to one list's length must be made to the other
 * too. The shared setters clear the flag and the instance setters set it. The instance getters
 * copy a material whose flag is clear and then set the flag, so a second read returns the same
 * instance.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"

#include <algorithm>

namespace Engine {

void MeshRenderer::SetSharedMaterials(MaterialList materials)
{
    _materials = std::move(materials);
    _owned.assign(_materials.size(), false);
}

// Replaces the first slot only; later slots keep their materials and flags.
void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material)
{
    if (_materials.empty()) {
        _materials.push_back(std::move(material));
        _owned.push_back(false);
        return;
    }
    _materials.front() = std::move(material);
    _owned.front() = false;
}

const MeshRenderer::MaterialList& MeshRenderer::materials()
{
    for (std::size_t i = 0; i < _materials.size(); ++i) {
        // An owned slot is skipped so that edits made to it survive another call; a null slot has
        // nothing to copy.
        if (_owned[i] || _materials[i] == nullptr)
            continue;
        auto instance = std::make_shared<Material>(*_materials[i]);
        instance->SetName(_materials[i]->name() + " (Instance)");
        _materials[i] = std::move(instance);
        _owned[i] = true;
    }
    return _materials;
}

void MeshRenderer::SetMaterials(MaterialList materials)
{
    _materials = std::move(materials);
    _owned.assign(_materials.size(), true);
}

std::shared_ptr<Material> MeshRenderer::material()
{
    if (_materials.empty())
        return nullptr;
    if (!_owned.front() && _materials.front() != nullptr) {
        auto instance = std::make_shared<Material>(*_materials.front());
        instance->SetName(_materials.front()->name() + " (Instance)");
        _materials.front() = std::move(instance);
        _owned.front() = true;
    }
    return _materials.front();
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> material)
{
    SetMaterialAt(0, std::move(material));
}

void MeshRenderer::SetMaterialAt(int index, std::shared_ptr<Material> material)
{
    if (index < 0)
        return;
    const auto slot = static_cast<std::size_t>(index);
    // Slots passed over by the growth are null and unowned: index 2 on an empty list gives three
    // slots, with 0 and 1 null.
    if (slot >= _materials.size()) {
        _materials.resize(slot + 1);
        _owned.resize(slot + 1, false);
    }
    _materials[slot] = std::move(material);
    _owned[slot] = true;
}

bool MeshRenderer::IsInstance(int index) const
{
    return index >= 0 && static_cast<std::size_t>(index) < _owned.size() && _owned[static_cast<std::size_t>(index)];
}

Bounds MeshRenderer::bounds() const
{
    const Matrix4x4 world = transform()->localToWorldMatrix();
    auto* filter = GetComponent<MeshFilter>();
    if (filter == nullptr || filter->sharedMesh() == nullptr)
        return Bounds(world.GetPosition(), Vector3::zero());
    const Bounds local = filter->sharedMesh()->bounds();
    // The eight corners through the matrix, boxed again.
    Bounds result(world.MultiplyPoint3x4(local.center), Vector3::zero());
    // Bits 0, 1 and 2 of corner pick the sign on x, y and z: corner 5 (binary 101) is +x, -y, +z.
    // All eight are needed because a rotation can make any of them outermost.
    for (int corner = 0; corner < 8; ++corner) {
        Vector3 offset((corner & 1) ? local.extents.x : -local.extents.x, (corner & 2) ? local.extents.y : -local.extents.y,
                       (corner & 4) ? local.extents.z : -local.extents.z);
        result.Encapsulate(world.MultiplyPoint3x4(local.center + offset));
    }
    return result;
}

} // namespace Engine
