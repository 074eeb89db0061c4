/*
 * Cuts a mesh along a plane into two pieces and fills the cut. Split sorts vertices by their
 * signed distance to the plane, hands whole or clipped triangles to one PieceBuilder per side, and
 * keeps one line segment for each triangle it cuts. Once all triangles are done, AddCaps joins
 * those segments into outlines and adds the filling to both builders, which only then write their
 * meshes. Slice wraps this for a game object: it carries the world plane into mesh space and
 * creates two sibling objects from the results.
 */
#include "engine/slicing/MeshSlicer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/slicing/PolygonTriangulator.h"

#include <cmath>
#include <map>
#include <tuple>

namespace Engine {

namespace {

// Every attribute of one vertex, so cut points can interpolate them all.
struct Vertex {
    Vector3 position, normal;
    Vector4 tangent;
    Color color;
    Vector2 uv[Mesh::UvSetCount];
};

// t runs from a at 0 to b at 1. The normal is rescaled because a blend of unit vectors is shorter
// than one: halfway between two perpendicular normals the length is about 0.71.
Vertex Lerp(const Vertex& a, const Vertex& b, float t)
{
    Vertex v;
    v.position = Vector3::LerpUnclamped(a.position, b.position, t);
    v.normal = Vector3::LerpUnclamped(a.normal, b.normal, t).normalized();
    v.tangent = Vector4::LerpUnclamped(a.tangent, b.tangent, t);
    v.color = Color::LerpUnclamped(a.color, b.color, t);
    for (int i = 0; i < Mesh::UvSetCount; ++i)
        v.uv[i] = Vector2::LerpUnclamped(a.uv[i], b.uv[i], t);
    return v;
}

// One piece being built: vertices, per-sub-mesh triangles and which attributes the source has.
class PieceBuilder {
public:
    // The extra triangle list at the end is for the cap, so a source with two sub-meshes gets its
    // cap in sub-mesh 2. The source is held by reference and must outlive the builder.
    PieceBuilder(const Mesh& source, int subMeshes) : _source(source), _triangles(subMeshes + 1) {}

    // Nothing is merged here: each call makes a new vertex, and callers that want to share one
    // must remember its id.
    uint32_t Add(const Vertex& v)
    {
        _vertices.push_back(v);
        return static_cast<uint32_t>(_vertices.size() - 1);
    }
    void Triangle(int subMesh, uint32_t a, uint32_t b, uint32_t c) { _triangles[subMesh].insert(_triangles[subMesh].end(), {a, b, c}); }
    // Fan over a convex polygon of vertex ids.
    void Polygon(int subMesh, const std::vector<uint32_t>& ids)
    {
        // Four ids give the triangles (0, 1, 2) and (0, 2, 3), keeping the polygon's winding.
        // Fewer than three ids give none.
        for (size_t i = 1; i + 1 < ids.size(); ++i)
            Triangle(subMesh, ids[0], ids[i], ids[i + 1]);
    }
    const Vertex& vertex(uint32_t id) const { return _vertices[id]; }

    // Splits the vertices into one array per attribute. The source is still asked below which
    // attributes it has, so out must be a different mesh.
    void Build(Mesh& out) const
    {
        std::vector<Vector3> positions, normals;
        std::vector<Vector4> tangents;
        std::vector<Color> colors;
        std::vector<Vector2> uvs[Mesh::UvSetCount];
        for (const Vertex& v : _vertices) {
            positions.push_back(v.position);
            normals.push_back(v.normal);
            tangents.push_back(v.tangent);
            colors.push_back(v.color);
            for (int i = 0; i < Mesh::UvSetCount; ++i)
                uvs[i].push_back(v.uv[i]);
        }
        out.Clear();
        out.SetVertices(positions);
        if (!_source.normals().empty())
            out.SetNormals(normals);
        if (!_source.tangents().empty())
            out.SetTangents(tangents);
        if (!_source.colors().empty())
            out.SetColors(colors);
        // Set 0 is written even if the source has none, which keeps the cap's own coordinates.
        for (int i = 0; i < Mesh::UvSetCount; ++i)
            if (!_source.uv(i).empty() || i == 0)
                out.SetUVs(i, uvs[i]);
        out.SetSubMeshCount(static_cast<int>(_triangles.size()));
        // Empty lists are written too, so sub-mesh numbers still match the source's and its
        // materials.
        for (size_t s = 0; s < _triangles.size(); ++s)
            out.SetTriangles(_triangles[s], static_cast<int>(s));
        out.RecalculateBounds();
    }

private:
    const Mesh& _source;
    std::vector<Vertex> _vertices;
    std::vector<std::vector<uint32_t>> _triangles;
};

// Attributes the mesh lacks have shorter or empty arrays, hence the check before each read; a
// missing colour becomes white.
Vertex ReadVertex(const Mesh& mesh, uint32_t i)
{
    Vertex v;
    v.position = mesh.vertices()[i];
    if (i < mesh.normals().size())
        v.normal = mesh.normals()[i];
    if (i < mesh.tangents().size())
        v.tangent = mesh.tangents()[i];
    v.color = i < mesh.colors().size() ? mesh.colors()[i] : Color::white();
    for (int s = 0; s < Mesh::UvSetCount; ++s)
        if (i < mesh.uv(s).size())
            v.uv[s] = mesh.uv(s)[i];
    return v;
}

// A cell of the welding grid, counted in steps of quantum along each axis. The ordering only
// serves as the map's key order.
struct PointKey {
    long long x, y, z;
    bool operator<(const PointKey& o) const { return std::tie(x, y, z) < std::tie(o.x, o.y, o.z); }
};

// Joins the cut segments into closed outlines (points welded within `quantum`), fills them by
// ear clipping with holes bridged, and adds the cap to both pieces facing out of each.
void AddCaps(const std::vector<std::pair<Vector3, Vector3>>& segments, const Plane& plane, float quantum, PieceBuilder& positive,
             PieceBuilder& negative, int capSubMesh)
{
    // Welded points (within `quantum`, also across grid cell borders: the neighbouring cells
    // are searched) and, per point, the segments that touch it.
    std::multimap<PointKey, uint32_t> grid;
    // Indexed by point id, as is touching, so idOf must extend both together.
    std::vector<Vector3> points;
    std::vector<std::vector<size_t>> touching;
    auto idOf = [&](Vector3 p) {
        const PointKey key{std::llround(p.x / quantum), std::llround(p.y / quantum), std::llround(p.z / quantum)};
        for (long long dx = -1; dx <= 1; ++dx)
            for (long long dy = -1; dy <= 1; ++dy)
                for (long long dz = -1; dz <= 1; ++dz) {
                    // Near points can round to different cells: with a quantum of 0.01, x = 0.014
                    // falls in cell 1 and 0.016 in cell 2, though they are only 0.002 apart.
                    const auto range = grid.equal_range(PointKey{key.x + dx, key.y + dy, key.z + dz});
                    for (auto it = range.first; it != range.second; ++it)
                        if ((points[it->second] - p).sqrMagnitude() <= quantum * quantum)
                            return it->second;
                }
        // The first point seen stands for all that weld to it later; its position is not averaged.
        const auto id = static_cast<uint32_t>(points.size());
        grid.insert({key, id});
        points.push_back(p);
        touching.emplace_back();
        return id;
    };
    std::vector<std::pair<uint32_t, uint32_t>> edges;
    for (const auto& [a, b] : segments) {
        const uint32_t ia = idOf(a), ib = idOf(b);
        if (ia == ib)
            continue; // a cut through a vertex on the plane: no length
        // edges.size() is the index that the edge appended below will get.
        touching[ia].push_back(edges.size());
        touching[ib].push_back(edges.size());
        edges.emplace_back(ia, ib);
    }

    // A planar basis (u, v, n right-handed): counter-clockwise in (u, v) faces along n.
    const Vector3 n = plane.normal;
    // The cross product vanishes when both vectors are parallel, so a normal close to the y axis
    // is crossed with right instead of up.
    const Vector3 u = Vector3::Cross(n, std::fabs(n.y) < 0.9f ? Vector3::up() : Vector3::right()).normalized();
    const Vector3 v = Vector3::Cross(n, u);

    std::vector<bool> used(edges.size(), false);
    std::vector<std::vector<PolygonTriangulator::Point>> loops;
    std::vector<uint32_t> loopPoints; // point id of each loop point, in the triangulator's numbering
    // Follows unused edges from point to point until the walk returns to its start. Edges 0-1, 1-2
    // and 2-0 give the loop {0, 1, 2}. Edges of a walk that fails stay used and are not tried
    // again.
    for (size_t start = 0; start < edges.size(); ++start) {
        if (used[start])
            continue;
        used[start] = true;
        std::vector<uint32_t> loop{edges[start].first};
        uint32_t at = edges[start].second;
        while (at != loop.front()) {
            loop.push_back(at);
            size_t next = edges.size();
            for (size_t e : touching[at])
                if (!used[e]) {
                    next = e;
                    break;
                }
            if (next == edges.size())
                break; // open: the mesh has a hole along the cut
            used[next] = true;
            // Segments come from triangles in no set direction, so the walk leaves by whichever
            // end it did not enter.
            at = edges[next].first == at ? edges[next].second : edges[next].first;
        }
        // Two edges between the same pair of points also return to the start, but enclose no area.
        if (at != loop.front() || loop.size() < 3)
            continue; // not closed into a polygon
        std::vector<PolygonTriangulator::Point> outline;
        for (uint32_t id : loop) {
            outline.push_back({Vector3::Dot(points[id], u), Vector3::Dot(points[id], v)});
            // Filled only for loops that are kept, in the same order as their points: after a
            // first loop of four points, the second starts at index 4.
            loopPoints.push_back(id);
        }
        loops.push_back(std::move(outline));
    }
    // Holes are passed as further loops beside the outer outlines. With no triangles, both pieces
    // simply get no cap.
    const std::vector<uint32_t> triangles = PolygonTriangulator::Triangulate(loops);
    if (triangles.empty())
        return;

    for (PieceBuilder* piece : {&positive, &negative}) {
        // The positive piece lies on n's side, so its cap faces -n and winds the other way.
        const bool facesAlongN = piece == &negative;
        // Lets the triangles of one cap share vertices. They are not shared with the cut surface,
        // whose normals and texture coordinates differ, so the rim stays a sharp edge.
        std::map<uint32_t, uint32_t> vertexOf;
        auto vertex = [&](uint32_t loopPoint) {
            const uint32_t id = loopPoints[loopPoint];
            auto it = vertexOf.find(id);
            if (it != vertexOf.end())
                return it->second;
            Vertex cap;
            cap.position = points[id];
            cap.normal = facesAlongN ? n : -n;
            cap.color = Color::white();
            // Texture coordinates are the position in the plane's basis, in mesh units, so a cut 2
            // units wide spans 2 in texture space.
            for (int s = 0; s < Mesh::UvSetCount; ++s)
                cap.uv[s] = Vector2(Vector3::Dot(cap.position, u), Vector3::Dot(cap.position, v));
            return vertexOf[id] = piece->Add(cap);
        };
        for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
            const uint32_t a = vertex(triangles[t]), b = vertex(triangles[t + 1]), c = vertex(triangles[t + 2]);
            if (facesAlongN)
                piece->Triangle(capSubMesh, a, b, c);
            else
                piece->Triangle(capSubMesh, a, c, b);
        }
    }
}

} // namespace

// Returns false, leaving both outputs untouched, when all vertices lie on one side or there are
// none.
bool MeshSlicer::Split(const Mesh& mesh, const Plane& plane, Mesh& positive, Mesh& negative)
{
    const auto& positions = mesh.vertices();
    std::vector<float> distance(positions.size());
    bool anyPositive = false, anyNegative = false;
    for (size_t i = 0; i < positions.size(); ++i) {
        // A vertex exactly on the plane counts as positive, here and in the triangle loop below;
        // the two tests must agree.
        distance[i] = plane.GetDistanceToPoint(positions[i]);
        (distance[i] >= 0.0f ? anyPositive : anyNegative) = true;
    }
    if (!anyPositive || !anyNegative)
        return false;

    const int subMeshes = mesh.subMeshCount();
    PieceBuilder pos(mesh, subMeshes), neg(mesh, subMeshes);
    // Source vertex -> id in each piece, made on first use.
    std::vector<int64_t> posId(positions.size(), -1), negId(positions.size(), -1);
    // Copies a source vertex into a piece the first time a triangle there needs it, so each piece
    // holds only the vertices it uses.
    auto idIn = [&](PieceBuilder& piece, std::vector<int64_t>& ids, uint32_t source) {
        if (ids[source] < 0)
            ids[source] = piece.Add(ReadVertex(mesh, source));
        return static_cast<uint32_t>(ids[source]);
    };
    // Cut points per source edge, shared by the two triangles of an edge and both pieces.
    std::map<std::pair<uint32_t, uint32_t>, std::pair<uint32_t, uint32_t>> cuts;
    auto cutPoint = [&](uint32_t a, uint32_t b) {
        // The neighbouring triangle usually walks the edge the other way; ordering the indices
        // makes both find the same entry.
        const auto edge = a < b ? std::make_pair(a, b) : std::make_pair(b, a);
        auto it = cuts.find(edge);
        if (it == cuts.end()) {
            // Walked from the lesser position, so edges that faces keep apart (seams, hard
            // edges) cut at the very same point and the cap outline welds exactly.
            const Vector3 pa = positions[edge.first], pb = positions[edge.second];
            const bool swap = std::tie(pb.x, pb.y, pb.z) < std::tie(pa.x, pa.y, pa.z);
            const uint32_t from = swap ? edge.second : edge.first, to = swap ? edge.first : edge.second;
            // The two ends lie on different sides, one at zero or above and one below, so the
            // divisor is never zero. Distances 3 and -1 give t = 3 / 4 = 0.75.
            const float t = distance[from] / (distance[from] - distance[to]);
            const Vertex v = Lerp(ReadVertex(mesh, from), ReadVertex(mesh, to), t);
            // The same vertex goes into both pieces, but under a separate id in each.
            it = cuts.insert({edge, {pos.Add(v), neg.Add(v)}}).first;
        }
        return it->second;
    };

    // Kept as positions rather than ids, since vertices repeated along a seam have different ids
    // at the same place.
    std::vector<std::pair<Vector3, Vector3>> segments;
    for (int s = 0; s < subMeshes; ++s) {
        const auto& triangles = mesh.GetTriangles(s);
        for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const uint32_t tri[3] = {triangles[i], triangles[i + 1], triangles[i + 2]};
            std::vector<uint32_t> posPoly, negPoly;
            std::vector<Vector3> cutPositions;
            // Walks the outline once, building both sides in the original winding. With A positive
            // and B and C negative, the positive side gets A, AB, CA and the negative side AB, B,
            // C, CA, which the fan turns into two triangles.
            for (int e = 0; e < 3; ++e) {
                const uint32_t a = tri[e], b = tri[(e + 1) % 3];
                const bool aPos = distance[a] >= 0.0f, bPos = distance[b] >= 0.0f;
                if (aPos)
                    posPoly.push_back(idIn(pos, posId, a));
                else
                    negPoly.push_back(idIn(neg, negId, a));
                if (aPos != bPos) {
                    const auto ids = cutPoint(a, b);
                    posPoly.push_back(ids.first);
                    negPoly.push_back(ids.second);
                    cutPositions.push_back(pos.vertex(ids.first).position);
                }
            }
            if (posPoly.size() >= 3)
                pos.Polygon(s, posPoly);
            if (negPoly.size() >= 3)
                neg.Polygon(s, negPoly);
            // Going round a triangle changes side either twice or not at all, so a cut one yields
            // exactly two points.
            if (cutPositions.size() == 2)
                segments.emplace_back(cutPositions[0], cutPositions[1]);
        }
    }
    // Cut points closer than this are one point: seams repeat vertices whose positions differ
    // by rounding.
    const float quantum = std::max(mesh.bounds().size().magnitude() * 1e-5f, 1e-9f);
    // A mesh with a bounding diagonal of 10 welds within 0.0001; the lower limit keeps AddCaps
    // from dividing by zero. The sub-mesh index is the builders' extra list, and the caps must be
    // in before Build copies the triangles out.
    AddCaps(segments, plane, quantum, pos, neg, subMeshes);
    pos.Build(positive);
    neg.Build(negative);
    return true;
}

// Returns the positive piece, then the negative one, or nothing when there is no mesh or the plane
// misses it. The source object is left as it is, so the caller decides what becomes of it.
std::vector<GameObject*> MeshSlicer::Slice(GameObject& source, const Plane& worldPlane, std::shared_ptr<Material> capMaterial)
{
    auto* filter = source.GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh())
        return {};
    Transform* t = source.transform();
    // The plane in the mesh's space: a point and a normal carried through the inverse pose.
    const Vector3 worldPoint = worldPlane.ClosestPointOnPlane(t->position());
    const Matrix4x4 toLocal = t->worldToLocalMatrix();
    // A plane's normal goes from world to local by the transpose of the local-to-world matrix,
    // which stays right under uneven scale: with x scaled by 2, the direction (1, 1, 0) becomes
    // (2, 1, 0).
    const Vector3 localNormal = t->localToWorldMatrix().transpose().MultiplyVector(worldPlane.normal);
    const Plane localPlane(localNormal, toLocal.MultiplyPoint3x4(worldPoint));

    auto positive = std::make_shared<Mesh>(filter->sharedMesh()->name() + " (positive)");
    auto negative = std::make_shared<Mesh>(filter->sharedMesh()->name() + " (negative)");
    if (!Split(*filter->sharedMesh(), localPlane, *positive, *negative))
        return {};

    MeshRenderer::MaterialList materials;
    if (auto* renderer = source.GetComponent<MeshRenderer>())
        materials = renderer->sharedMaterials();
    // Trimmed or padded to one slot per source sub-mesh, so the cap material lands exactly at the
    // cap's index. One material on two sub-meshes gives slot 0 filled, slot 1 empty and slot 2 the
    // cap.
    materials.resize(static_cast<size_t>(filter->sharedMesh()->subMeshCount()));
    materials.push_back(std::move(capMaterial));

    std::vector<GameObject*> pieces;
    for (auto& mesh : {positive, negative}) {
        GameObject* piece = GameObject::Create(source.name() + " (piece)", t->parent());
        // With the same parent and local pose as the source, each piece lies exactly where its
        // half was.
        piece->transform()->SetLocalPositionAndRotation(t->localPosition(), t->localRotation());
        piece->transform()->SetLocalScale(t->localScale());
        piece->SetLayer(source.layer());
        piece->AddComponent<MeshFilter>()->SetMesh(mesh);
        piece->AddComponent<MeshRenderer>()->SetSharedMaterials(materials);
        pieces.push_back(piece);
    }
    return pieces;
}

} // namespace Engine
