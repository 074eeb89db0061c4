#pragma once
// A mesh in the making with its UV islands not yet packed, so pieces can be placed, joined into
// one part and packed together at the end (their islands then share one texel density).
#include "content/cars/geometry/MeshBuilder.h"
#include "content/cars/geometry/UvIslandPacker.h"

#include <vector>

namespace Content::Cars {

struct MeshSection {
    MeshBuilder Mesh;
    UvIslandPacker Islands;

    explicit MeshSection(int subMeshes = 1) : Mesh(subMeshes) {}

    // Adds another piece's vertices, faces and islands (its sub-mesh i onto subMeshMap[i]).
    void Append(const MeshSection& other, const std::vector<int>& subMeshMap);
    void Append(const MeshSection& other) { Append(other, std::vector<int>(static_cast<std::size_t>(other.Mesh.subMeshCount()), 0)); }
    // Turns every face over when the (closed) piece encloses negative volume.
    void OrientOutward();
    float SignedVolume() const;
    // UVs into [0,1], islands apart.
    void Pack(float padding0 = 0.02f, float padding1 = 0.008f) { Islands.Pack(Mesh, padding0, padding1); }
};

} // namespace Content::Cars
