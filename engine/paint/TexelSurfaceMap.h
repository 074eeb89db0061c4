#pragma once
// Where each texel of a texture lies on a mesh: the object-space position of every texel whose
// centre falls inside a UV island, rasterised once per mesh, UV set and texture size. Texels just
// outside an island edge that is a UV seam (the same 3D edge laid out twice in UV) are mapped
// too, onto that edge, so bilinear sampling across a seam never reads unpainted texels. The
// positions are bucketed in a uniform 3D grid so a sphere query touches only nearby texels.
#include "engine/core/Bounds.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

struct TexelMapInput {
    std::span<const Vector3> positions;
    std::span<const Vector2> uvs;      // one per position
    std::span<const uint32_t> indices; // three per triangle
    int width = 0;
    int height = 0;
    float seamDilationTexels = 1.5f;   // 0 turns seam dilation off
};

class TexelSurfaceMap {
public:
    explicit TexelSurfaceMap(const TexelMapInput& input);

    int width() const { return _width; }
    int height() const { return _height; }
    // Mapped texels: inside islands plus the seam dilation.
    int mappedCount() const { return static_cast<int>(_entries.size()); }
    int islandCount() const { return _islandTexels; }
    const Bounds& bounds() const { return _bounds; }
    bool IsMapped(int texel) const { return texel >= 0 && texel < static_cast<int>(_mapped.size()) && _mapped[texel]; }

    // Calls visit(texelIndex, position) for every mapped texel within radius of center (object
    // space).
    template <typename Visit>
    void ForEachInSphere(Vector3 center, float radius, Visit&& visit) const;
    // Every mapped texel, in texel order (sequential writes).
    template <typename Visit>
    void ForEach(Visit&& visit) const
    {
        const uint8_t* mapped = _mapped.data();
        const uint32_t count = static_cast<uint32_t>(_mapped.size());
        for (uint32_t t = 0; t < count; ++t)
            if (mapped[t])
                visit(t);
    }
    // True when the sphere holds every mapped texel (callers then fill without the grid).
    bool SphereContainsAll(Vector3 center, float radius) const;
    // True when the sphere holds the whole box.
    static bool SphereContainsBox(const Bounds& box, Vector3 center, float radius);

    // Object-space position of the i-th entry in grid order (for tests and decals).
    Vector3 EntryPosition(int entry) const { return {_entries[entry].x, _entries[entry].y, _entries[entry].z}; }
    uint32_t EntryTexel(int entry) const { return _entries[entry].texel; }

private:
    void Rasterise(const TexelMapInput& input, std::vector<Vector3>& positionOf);
    void DilateSeams(const TexelMapInput& input, std::vector<Vector3>& positionOf);
    void BuildGrid(const std::vector<Vector3>& positionOf);

    int _width = 0;
    int _height = 0;
    int _islandTexels = 0;
    std::vector<uint8_t> _mapped;

    // 16 bytes: a cache line holds four. Grouped by column (a square of the XY plane, the
    // whole depth in z), each column sorted by z.
    struct Entry {
        float x, y, z;
        uint32_t texel;
    };
    std::vector<Entry> _entries;
    std::vector<uint32_t> _columnStart; // column c holds entries [_columnStart[c], _columnStart[c + 1])
    Bounds _bounds;
    Vector3 _gridMin;
    float _invCell = 1.0f;
    float _cell = 1.0f;
    int _dims[2] = {1, 1}; // columns along x and y
    static constexpr uint32_t kChunk = 64;
};

template <typename Visit>
void TexelSurfaceMap::ForEachInSphere(Vector3 center, float radius, Visit&& visit) const
{
    if (_entries.empty() || !(radius > 0.0f))
        return;
    const float r2 = radius * radius;
    const Vector3 bmin = _bounds.min(), bmax = _bounds.max();
    if (center.x + radius < bmin.x || center.y + radius < bmin.y || center.z + radius < bmin.z ||
        center.x - radius > bmax.x || center.y - radius > bmax.y || center.z - radius > bmax.z)
        return;
    auto column = [&](float v, float base, int count) {
        const float f = (v - base) * _invCell;
        if (!(f > 0.0f))
            return 0;
        return f >= static_cast<float>(count - 1) ? count - 1 : static_cast<int>(f);
    };
    const int x0 = column(center.x - radius, _gridMin.x, _dims[0]), x1 = column(center.x + radius, _gridMin.x, _dims[0]);
    const int y0 = column(center.y - radius, _gridMin.y, _dims[1]), y1 = column(center.y + radius, _gridMin.y, _dims[1]);
    const Entry* entries = _entries.data();
    for (int ix = x0; ix <= x1; ++ix) {
        // Distance in x from the centre to this row of columns.
        const float cx0 = _gridMin.x + static_cast<float>(ix) * _cell;
        const float dx = center.x < cx0 ? cx0 - center.x : (center.x > cx0 + _cell ? center.x - cx0 - _cell : 0.0f);
        if (dx * dx > r2)
            continue;
        for (int iy = y0; iy <= y1; ++iy) {
            const float cy0 = _gridMin.y + static_cast<float>(iy) * _cell;
            const float dy = center.y < cy0 ? cy0 - center.y : (center.y > cy0 + _cell ? center.y - cy0 - _cell : 0.0f);
            const float rest = r2 - dx * dx - dy * dy;
            if (rest < 0.0f)
                continue;
            // The column's entries are sorted by z: find the slab the sphere spans here.
            const float dz = std::sqrt(rest);
            const float zLo = center.z - dz, zHi = center.z + dz;
            const int c = ix * _dims[1] + iy;
            const Entry* first = entries + _columnStart[c];
            const Entry* end = entries + _columnStart[c + 1];
            first = std::partition_point(first, end, [zLo](const Entry& e) { return e.z < zLo; });
            // Branch-free selection, then the visits: about half the candidates are inside,
            // which a branch would mispredict.
            while (first != end && first->z <= zHi) {
                const Entry* inside[kChunk];
                int count = 0;
                for (uint32_t n = 0; n < kChunk && first != end && first->z <= zHi; ++n, ++first) {
                    const float ex = first->x - center.x, ey = first->y - center.y, ez = first->z - center.z;
                    inside[count] = first;
                    count += ex * ex + ey * ey + ez * ez <= r2 ? 1 : 0;
                }
                for (int i = 0; i < count; ++i)
                    visit(inside[i]->texel, Vector3(inside[i]->x, inside[i]->y, inside[i]->z));
            }
        }
    }
}

} // namespace Engine
