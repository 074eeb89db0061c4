/*
 * Keeps the arc's uncollected points and draws them as a shrinking band inside a fixed outline.
 * Generating fills the list and resets the counters; each hit removes one point from the end that
 * the direction selects and marks the meshes dirty. The next update rebuilds them once, however
 * many changes came before, and moves the circle to the new next point. Points lie on the outer
 * radius in local space, while hits and the circle use the middle of the band. The count of
 * removed points and the original total together give t, progress and the texture coordinate.
 */
#include "detailing/minigames/FollowArc.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>

namespace Detailing::Tools {

using Engine::Mathf;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// Points closer to the centre than this have no usable direction, so they are not divided by their
// length.
constexpr float MinLength = 0.00001f;

// Angles run counterclockwise from the local x axis: 90 degrees at radius 2 gives (0, 2, 0).
Vector3 OnCircle(float degrees, float radius)
{
    const float theta = degrees * Mathf::Deg2Rad;
    return Vector3(std::cos(theta), std::sin(theta), 0.0f) * radius;
}

Vector3 Direction(float radians) { return Vector3(std::cos(radians), std::sin(radians), 0.0f); }

// A half circle of steps + 1 vertices around the centre, sweeping pi counterclockwise from
// `start` radians, fanned from the centre (already appended at index `centre`).
void AppendHalfCircleFan(std::vector<Vector3>& vertices, std::vector<Vector2>& uvs, std::vector<std::uint32_t>& triangles,
                         const Vector3& centre, float u, float start, float radius, int steps)
{
    // The centre takes index c and the rim starts at c + 1. With 6 steps that makes 8 vertices and
    // 7 triangles, the last one ending at c + 7.
    const auto c = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back(centre);
    // The whole cap shares one u, so it continues the value at its end of the band.
    uvs.emplace_back(u, 0.0f);
    for (int k = 0; k <= steps; ++k) {
        const float phi = start + Mathf::PI * Mathf::Clamp01(static_cast<float>(k) / static_cast<float>(steps));
        vertices.push_back(centre + Direction(phi) * radius);
        uvs.emplace_back(u, 0.0f);
    }
    for (int k = 0; k < steps + 1; ++k) {
        const auto kk = static_cast<std::uint32_t>(k);
        // The first triangle of the fan is degenerate; it stays for a predictable layout.
        triangles.insert(triangles.end(), {c, c + kk, c + kk + 1});
    }
}

// One stroke of two vertices per angle step, between the two radii.
void AppendStroke(std::vector<Vector3>& vertices, std::vector<std::uint32_t>& triangles, float from, float to, int segments,
                  float outer, float inner)
{
    // Indices are offset by what is already in the list, which lets several strokes and rings
    // share one mesh. Twelve segments add 26 vertices and 24 triangles.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (int i = 0; i <= segments; ++i) {
        const float theta = from + Mathf::Clamp01(static_cast<float>(i) / static_cast<float>(segments)) * (to - from);
        vertices.push_back(OnCircle(theta, outer));
        vertices.push_back(OnCircle(theta, inner));
    }
    for (int i = 0; i < segments; ++i) {
        const std::uint32_t b = base + 2 * static_cast<std::uint32_t>(i);
        triangles.insert(triangles.end(), {b, b + 2, b + 3, b, b + 3, b + 1});
    }
}

// A half ring around the centre, sweeping pi counterclockwise from `start` radians.
void AppendHalfRing(std::vector<Vector3>& vertices, std::vector<std::uint32_t>& triangles, const Vector3& centre, float start,
                    float inner, float outer, int steps)
{
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (int k = 0; k <= steps; ++k) {
        const float phi = start + Mathf::PI * Mathf::Clamp01(static_cast<float>(k) / static_cast<float>(steps));
        vertices.push_back(centre + Direction(phi) * inner);
        vertices.push_back(centre + Direction(phi) * outer);
    }
    // The bound keeps b + 3 inside the ring: with 6 steps there are 14 vertices, j ends at 10 and
    // the highest index is 13.
    for (int j = 0; j <= 2 * steps - 2; ++j) {
        const std::uint32_t b = base + static_cast<std::uint32_t>(j);
        triangles.insert(triangles.end(), {b, b + 1, b + 2, b + 3, b + 2, b + 1});
    }
}

} // namespace

// The children come first because they create the meshes that the rebuild fills. A missing circle
// is only logged; the band works without it.
void FollowArc::Awake()
{
    _meshRendererFill = CreateChild("Fill", _meshFill, _fillMaterial);
    _meshRendererOutline = CreateChild("Outline", _meshOutline, _outlineMaterial);
    GeneratePoints();
    if (!_circle)
        Engine::Log::Error("Circle is not assigned!", name());
}

// The child sits at the identity pose under the arc, so mesh vertices can be written in the same
// local space as the points. The mesh is handed back through the reference, and later rebuilds
// refill that same object instead of replacing it.
Engine::MeshRenderer* FollowArc::CreateChild(const char* childName, std::shared_ptr<Engine::Mesh>& mesh,
                                             const std::shared_ptr<Engine::Material>& material)
{
    Engine::GameObject* child = Engine::GameObject::Create(childName, transform());
    child->transform()->SetLocalPositionAndRotation(Vector3::zero(), Engine::Quaternion::identity());
    child->transform()->SetLocalScale(Vector3::one());
    child->SetLayer(gameObject()->layer());
    mesh = std::make_shared<Engine::Mesh>(childName);
    child->AddComponent<Engine::MeshFilter>()->SetSharedMesh(mesh);
    auto* renderer = child->AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMaterial(material);
    return renderer;
}

// Segments + 1 points are spread evenly from the start to the end angle, both included. The
// defaults, 12 segments over 120 degrees, give 13 points 10 degrees apart, so i = 3 lies at 30
// degrees. Zero segments leave one point at the start angle.
void FollowArc::GeneratePoints()
{
    _dirty = true;
    _points.clear();
    _currentPoint = 0;
    for (int i = 0; i <= _segments; ++i) {
        const float share = _segments > 0 ? Mathf::Clamp01(static_cast<float>(i) / static_cast<float>(_segments)) : 0.0f;
        _points.push_back(OnCircle(_startAngle + share * (_endAngle - _startAngle), _radius));
    }
    // The total stays fixed while points are removed, because it is the divisor of every share.
    _maxPoints = static_cast<int>(_points.size());
}

// With 4 of 13 points collected, 9 are left and the result is 1 - 9/13 = 0.308. Before any points
// exist it is 0.
float FollowArc::Progress() const
{
    if (_maxPoints <= 0)
        return 0.0f;
    return Mathf::Clamp01(1.0f - static_cast<float>(PointsLeft()) / static_cast<float>(_maxPoints));
}

// Moves a point from the outer edge towards the centre by half the thickness, from radius 1 to
// 0.95 with the defaults.
Vector3 FollowArc::MiddleOf(const Vector3& point) const
{
    const float length = point.magnitude();
    if (length <= MinLength)
        return point;
    return point + (-point / length) * (_thickness / 2.0f);
}

bool FollowArc::NextPointWorld(Vector3& world) const
{
    if (_points.empty())
        return false;
    world = transform()->TransformPoint(MiddleOf(_points[static_cast<std::size_t>(NextIndex())]));
    return true;
}

bool FollowArc::HandlePointHit(const Engine::Camera& cam, const Vector3& viewportPoint, float& t)
{
    t = 0.0f;
    Vector3 next;
    if (!NextPointWorld(next))
        return false;
    // The comparison is made on the viewport and uses x and y only, so depth plays no part in a
    // hit.
    const Vector3 projected = cam.WorldToViewportPoint(next);
    const Vector2 offset(viewportPoint.x - projected.x, viewportPoint.y - projected.y);
    if (offset.magnitude() >= HitDistance)
        return false;
    // Taken before the counter moves, so the first point gives 0, or 1 when mirrored. The divisor
    // is the full count, so the last of 13 gives 12/13.
    t = static_cast<float>(_currentPoint) / static_cast<float>(_maxPoints);
    ++_currentPoint;
    if (RightToLeft)
        t = 1.0f - t;
    // Right to left takes the back of the list and left to right the front, so the remaining
    // points always form one unbroken run.
    _points.erase(_points.begin() + NextIndex());
    _dirty = true;
    return true;
}

// Works from the authored angles, not the remaining points, so collected parts can still be
// located. The result is on the outer edge; t = 0.5 on the default arc is at 60 degrees.
Vector3 FollowArc::GetWorldPoint(float t) const
{
    return transform()->TransformPoint(OnCircle(_startAngle + Mathf::Clamp01(t) * (_endAngle - _startAngle), _radius));
}

// Only the renderers and the circle are switched; the component's own object stays active and its
// points are untouched.
void FollowArc::SetVisibility(bool visible)
{
    if (_meshRendererFill)
        _meshRendererFill->SetEnabled(visible);
    if (_meshRendererOutline)
        _meshRendererOutline->SetEnabled(visible);
    if (_circle)
        _circle->gameObject()->SetActive(visible);
}

void FollowArc::Update()
{
    if (_dirty) {
        BuildFillMesh();
        BuildOutlineMesh();
        _dirty = false;
        ++_meshRebuilds;
    }
    Vector3 next;
    // Placed every frame, not just after a rebuild, so it follows the arc when that moves. The
    // tiny offset keeps it out of the band's own plane. With no points left it stays where it last
    // was.
    if (_circle && NextPointWorld(next))
        _circle->SetPosition(next + _circle->forward() * 0.0001f);
}

void FollowArc::BuildFillMesh()
{
    if (!_meshFill)
        return;
    _meshFill->Clear();
    const int n = static_cast<int>(_points.size());
    // A single point spans no band, so the mesh stays empty after the clear even though one point
    // is still to be collected.
    if (n < 2)
        return;
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    std::vector<std::uint32_t> triangles;
    for (int i = 0; i < n; ++i) {
        const Vector3& p = _points[static_cast<std::size_t>(i)];
        const Vector3 d = p.magnitude() <= MinLength ? Vector3::zero() : p.normalized();
        // Going left to right, points leave the front, so i + _currentPoint is the index in the
        // full arc and a remaining point keeps its u: after 3 of 13 are collected, the first one
        // left has 3/13.
        float u = static_cast<float>(i + _currentPoint) / static_cast<float>(_maxPoints);
        if (RightToLeft)
            u = 1.0f - u;
        // Outer vertices take the even indices and inner ones the odd; the quads and both caps
        // below rely on that order.
        vertices.push_back(d * _radius);
        vertices.push_back(d * (_radius - _thickness));
        uvs.emplace_back(u, 0.0f);
        uvs.emplace_back(u, 0.0f);
    }
    for (int c = 0; c < n - 1; ++c) {
        const auto b = 2 * static_cast<std::uint32_t>(c);
        triangles.insert(triangles.end(), {b, b + 2, b + 3, b, b + 3, b + 1});
    }
    const float capRadius = _thickness / 2.0f;
    {
        // Copies, not references: appending the cap grows this vector and may move its storage.
        const Vector3 outer = vertices[static_cast<std::size_t>(2 * (n - 1))];
        const Vector3 inner = vertices[static_cast<std::size_t>(2 * (n - 1) + 1)];
        const Vector3 centre = (outer + inner) * 0.5f;
        // The half turn starts at the outer edge and ends at the inner one. At an end angle of 120
        // degrees it sweeps from 120 through 210 to 300, away from the band as long as the angles
        // rise from start to end.
        const Vector3 out = centre - inner;
        AppendHalfCircleFan(vertices, uvs, triangles, centre, RightToLeft ? 0.0f : 1.0f, std::atan2(out.y, out.x), capRadius,
                            _endCapVertices);
    }
    {
        const Vector3 outer = vertices[0];
        const Vector3 centre = (vertices[0] + vertices[1]) * 0.5f;
        float u = static_cast<float>(_currentPoint) / static_cast<float>(_maxPoints);
        if (RightToLeft)
            u = 1.0f - u;
        // Starts at the inner edge instead, so that the same counterclockwise sweep bulges off the
        // other end: at 0 degrees it runs from 180 through 270 to 360.
        const Vector3 in = centre - outer;
        AppendHalfCircleFan(vertices, uvs, triangles, centre, u, std::atan2(in.y, in.x), capRadius, _endCapVertices);
    }
    _meshFill->SetVertices(std::move(vertices));
    _meshFill->SetUVs(0, std::move(uvs));
    _meshFill->SetTriangles(std::move(triangles));
    _meshFill->RecalculateNormals();
}

// Built from the authored angles and radii alone, so collecting points does not change its shape.
void FollowArc::BuildOutlineMesh()
{
    if (!_meshOutline)
        return;
    _meshOutline->Clear();
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> triangles;
    const float half = _outlineThickness / 2.0f;
    // With radius 1, thickness 0.1 and gap 0.5 the strokes are centred on radii 1.25 and 0.65,
    // each 0.05 wide.
    const float outer = _radius + _outlineGap / 2.0f;
    const float inner = _radius - _thickness - _outlineGap / 2.0f;
    AppendStroke(vertices, triangles, _startAngle, _endAngle, _segments, outer + half, outer - half);
    AppendStroke(vertices, triangles, _startAngle, _endAngle, _segments, inner + half, inner - half);
    // The end rings must meet both strokes: g is 0.3 around the middle radius 0.95, which reaches
    // exactly 1.25 and 0.65.
    const float g = _thickness / 2.0f + _outlineGap / 2.0f;
    const float middle = _radius - _thickness / 2.0f;
    const float end = _endAngle * Mathf::Deg2Rad;
    AppendHalfRing(vertices, triangles, OnCircle(_endAngle, middle), std::atan2(std::sin(end), std::cos(end)), g - half, g + half,
                   _endCapVertices);
    const float start = _startAngle * Mathf::Deg2Rad;
    // The negated sine and cosine turn the starting direction towards the arc's centre, so this
    // ring bulges away from the start as the other does from the end.
    AppendHalfRing(vertices, triangles, OnCircle(_startAngle, middle), std::atan2(-std::sin(start), -std::cos(start)), g - half,
                   g + half, _endCapVertices);
    _meshOutline->SetVertices(std::move(vertices));
    _meshOutline->SetTriangles(std::move(triangles));
    _meshOutline->RecalculateNormals();
}

} // namespace Detailing::Tools
