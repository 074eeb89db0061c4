#pragma once
// The fender game's guide: a curved band of points in the XY plane of its object that the
// finger collects strictly one after the other from one end. Collected points leave the band
// (rebuilt as a mesh on the next frame, with round ends); a fixed outline keeps the shape of
// the full band and a circle marks the next point to reach.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"

#include <memory>
#include <vector>

namespace Engine {
class Camera;
class Material;
class Mesh;
class MeshRenderer;
class Transform;
} // namespace Engine

namespace Detailing::Tools {

class FollowArc : public Engine::Component {
public:
    // A hit must land closer than this to the next point, in viewport units.
    static constexpr float HitDistance = 0.15f;

    // -- authored
    float _startAngle = 0.0f; // degrees
    float _endAngle = 120.0f;
    float _radius = 1.0f;
    float _thickness = 0.1f;
    float _outlineGap = 0.5f;
    float _outlineThickness = 0.05f;
    int _segments = 12;
    int _endCapVertices = 6;
    std::shared_ptr<Engine::Material> _fillMaterial;
    std::shared_ptr<Engine::Material> _outlineMaterial;
    Engine::Ref<Engine::Transform> _circle;

    bool RightToLeft = false;

    void GeneratePoints();
    // Collects the next point when the viewport point lies on it; t is the share collected
    // before it (1 minus that when right to left).
    bool HandlePointHit(const Engine::Camera& cam, const Engine::Vector3& viewportPoint, float& t);
    Engine::Vector3 GetWorldPoint(float t) const;
    int PointsLeft() const { return static_cast<int>(_points.size()); }
    float Progress() const;
    void SetVisibility(bool visible);
    void RefreshMesh() { _dirty = true; }

    // -- read by tests and the fender game's hint
    const std::vector<Engine::Vector3>& Points() const { return _points; }
    const Engine::Mesh* FillMesh() const { return _meshFill.get(); }
    const Engine::Mesh* OutlineMesh() const { return _meshOutline.get(); }
    int MeshRebuilds() const { return _meshRebuilds; }
    // The next point on the band's middle line, in world space; false when none is left.
    bool NextPointWorld(Engine::Vector3& world) const;

    void Awake() override;
    void Update() override;

private:
    Engine::MeshRenderer* CreateChild(const char* name, std::shared_ptr<Engine::Mesh>& mesh,
                                      const std::shared_ptr<Engine::Material>& material);
    Engine::Vector3 MiddleOf(const Engine::Vector3& point) const;
    int NextIndex() const { return RightToLeft ? static_cast<int>(_points.size()) - 1 : 0; }
    void BuildFillMesh();
    void BuildOutlineMesh();

    Engine::Ref<Engine::MeshRenderer> _meshRendererFill;
    Engine::Ref<Engine::MeshRenderer> _meshRendererOutline;
    std::shared_ptr<Engine::Mesh> _meshFill;
    std::shared_ptr<Engine::Mesh> _meshOutline;
    bool _dirty = false;
    std::vector<Engine::Vector3> _points;
    int _currentPoint = 0;
    int _maxPoints = 0;
    int _meshRebuilds = 0;
};

} // namespace Detailing::Tools
