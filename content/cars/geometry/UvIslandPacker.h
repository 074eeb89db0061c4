#pragma once
// Lays the UV islands of a mesh into [0,1]: an island is a set of vertices whose UVs hold its
// flattened coordinates in metres. The islands of one sub-mesh keep their sizes relative to
// each other (one texel density), are turned to lie flat, and go into shelves with padding
// between them, so they never overlap and the texels between them stay unmapped.
#include "content/cars/geometry/MeshBuilder.h"

#include <cstdint>
#include <vector>

namespace Content::Cars {

class UvIslandPacker {
public:
    void Add(int subMesh, std::vector<uint32_t> vertices);
    // Another packer's islands, for a mesh appended after vertexOffset vertices.
    void Append(const UvIslandPacker& other, uint32_t vertexOffset, const std::vector<int>& subMeshMap);
    int islandCount() const { return static_cast<int>(_islands.size()); }

    // Packs UV0 with padding0 and UV1 with padding1 (both in UV units), per sub-mesh.
    void Pack(MeshBuilder& builder, float padding0, float padding1) const;

private:
    struct Island {
        int SubMesh = 0;
        std::vector<uint32_t> Vertices;
    };
    void PackChannel(MeshBuilder& builder, int subMesh, bool second, float padding) const;

    std::vector<Island> _islands;
};

} // namespace Content::Cars
