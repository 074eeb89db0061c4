/*
 * Joins mesh pieces together with their UV islands and turns closed pieces so their faces point
 * outward.
 */
#include "content/cars/geometry/MeshSection.h"

namespace Content::Cars {

using Engine::Vector3;

void MeshSection::Append(const MeshSection& other, const std::vector<int>& subMeshMap)
{
    // Taken before the meshes are joined: incoming island indices must shift by the vertices
    // already here, not by the new total.
    const uint32_t offset = static_cast<uint32_t>(Mesh.vertexCount());
    Mesh.Append(other.Mesh, subMeshMap);
    Islands.Append(other.Islands, offset, subMeshMap);
}

float MeshSection::SignedVolume() const
{
    float volume = 0.0f;
    const auto& p = Mesh.positions();
    for (int s = 0; s < Mesh.subMeshCount(); ++s) {
        const auto& list = Mesh.triangles(s);
        for (std::size_t i = 0; i + 2 < list.size(); i += 3)
            volume += Vector3::Dot(p[list[i]], Vector3::Cross(p[list[i + 1]], p[list[i + 2]]));
    }
    return volume / 6.0f;
}

void MeshSection::OrientOutward()
{
    if (SignedVolume() < 0.0f)
        Mesh.FlipFaces();
}

} // namespace Content::Cars
