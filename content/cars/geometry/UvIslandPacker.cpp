/*
 * Measures each island's bounding box, lays the boxes out on shelves and writes the resulting UVs
 * back into the mesh. Each sub-mesh and UV channel is packed on its own, so islands of different
 * sub-meshes share the same square. Packing overwrites the flat coordinates it reads, so islands
 * must be added first, and a vertex may belong to one island only, or it would be moved twice.
 */
#include "content/cars/geometry/UvIslandPacker.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Content::Cars {

using Engine::Vector2;

void UvIslandPacker::Add(int subMesh, std::vector<uint32_t> vertices)
{
    // An empty island would have no bounds to measure.
    if (!vertices.empty())
        _islands.push_back({subMesh, std::move(vertices)});
}

void UvIslandPacker::Append(const UvIslandPacker& other, uint32_t vertexOffset, const std::vector<int>& subMeshMap)
{
    for (const Island& island : other._islands) {
        // The map needs an entry for every sub-mesh index the other packer uses.
        Island copy{subMeshMap[static_cast<std::size_t>(island.SubMesh)], island.Vertices};
        for (uint32_t& v : copy.Vertices)
            v += vertexOffset;
        _islands.push_back(std::move(copy));
    }
}

void UvIslandPacker::Pack(MeshBuilder& builder, float padding0, float padding1) const
{
    for (int subMesh = 0; subMesh < builder.subMeshCount(); ++subMesh) {
        PackChannel(builder, subMesh, false, padding0);
        PackChannel(builder, subMesh, true, padding1);
    }
}

void UvIslandPacker::PackChannel(MeshBuilder& builder, int subMesh, bool second, float padding) const
{
    struct Box {
        std::size_t Island;
        Vector2 Min;
        float Width = 0, Height = 0;
        bool Turned = false;
        float X = 0, Y = 0;
    };
    auto uvOf = [&](uint32_t v) -> Vector2& { return second ? builder.uv1(v) : builder.uv0(v); };
    std::vector<Box> boxes;
    for (std::size_t i = 0; i < _islands.size(); ++i) {
        if (_islands[i].SubMesh != subMesh)
            continue;
        Vector2 lo(1e30f, 1e30f), hi(-1e30f, -1e30f);
        for (uint32_t v : _islands[i].Vertices) {
            const Vector2 uv = uvOf(v);
            lo = Vector2(std::min(lo.x, uv.x), std::min(lo.y, uv.y));
            hi = Vector2(std::max(hi.x, uv.x), std::max(hi.y, uv.y));
        }
        // The floor keeps an island flattened to a line or a point from having zero size, and so
        // the shelf width from being zero.
        Box box{i, lo, std::max(hi.x - lo.x, 1e-4f), std::max(hi.y - lo.y, 1e-4f)};
        if (box.Height > box.Width) {
            box.Turned = true;
            std::swap(box.Width, box.Height);
        }
        boxes.push_back(box);
    }
    if (boxes.empty())
        return;
    // Tallest first, so the first box on a shelf sets its depth; ties keep the order of adding.
    std::stable_sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.Height > b.Height; });

    float area = 0.0f, widest = 0.0f;
    for (const Box& b : boxes) {
        area += b.Width * b.Height;
        widest = std::max(widest, b.Width);
    }
    // Shelves as wide as the widest island or the square the islands would fill, as deep as
    // they need; padding is a share of that width.
    const float side = std::max(std::sqrt(area) * 1.08f, widest * (1.0f + 3.0f * padding));
    {
        // Two islands of 1 by 0.5 with padding 0.02 give side 1.08 and pad 0.0216. The second no
        // longer fits beside the first and starts a shelf at y 0.5432.
        const float pad = padding * side;
        float x = pad, y = pad, shelf = 0.0f;
        for (Box& b : boxes) {
            // The test on x lets a box onto an empty shelf whatever its width, so no blank shelf
            // is left.
            if (x + b.Width + pad > side && x > pad) {
                y += shelf + pad;
                x = pad;
                shelf = 0.0f;
            }
            b.X = x;
            b.Y = y;
            x += b.Width + pad;
            shelf = std::max(shelf, b.Height);
        }
    }
    // Stretch what the shelves use over the whole square (the same for every island, so their
    // texel densities stay equal to each other).
    float usedX = 0.0f, usedY = 0.0f;
    for (const Box& b : boxes) {
        usedX = std::max(usedX, b.X + b.Width);
        usedY = std::max(usedY, b.Y + b.Height);
    }
    const float pad = padding * side;
    // Maps the used span onto padding to 1 - padding. The U and V scales may differ: two islands
    // of 1 by 0.5 with padding 0.02 get 0.96 and about 0.94.
    const float scaleX = (1.0f - 2.0f * padding) / std::max(usedX - pad, 1e-6f);
    const float scaleY = (1.0f - 2.0f * padding) / std::max(usedY - pad, 1e-6f);
    for (const Box& b : boxes)
        for (uint32_t v : _islands[b.Island].Vertices) {
            Vector2& uv = uvOf(v);
            const Vector2 local(uv.x - b.Min.x, uv.y - b.Min.y);
            // A turned island lies with its old V along U; U flips so faces keep their winding.
            const Vector2 placed = b.Turned ? Vector2(b.X + local.y, b.Y + (b.Height - local.x)) : Vector2(b.X + local.x, b.Y + local.y);
            uv = Vector2(padding + (placed.x - pad) * scaleX, padding + (placed.y - pad) * scaleY);
        }
}

} // namespace Content::Cars
