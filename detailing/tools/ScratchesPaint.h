#pragma once
// The scratch paint: a stroke started on the car (not on a button) paints the chosen colour
// into the body's paint and wipes the scratch mask under the brush, spending paint by how fast
// the brush moves; with the paint gone the brush still follows but paints nothing.
#include "detailing/tools/ADetailingTool.h"
#include "detailing/tools/EScratchesPaintBrushSize.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"

namespace Engine {
class SpherePainter;
}
namespace UI {
class UIManager;
}
namespace Cars::CarElements {
class CarExteriorBody;
}

namespace Detailing::Tools {

struct BrushPaintUsageInfo {
    float SlowUsage = 0.1f;
    float FastUsage = 0.5f;
};

class ScratchesPaint : public ADetailingTool {
public:
    static constexpr float FollowFactor = 8.0f;
    static constexpr float TurnFactor = 4.5f;

    // -- authored
    float _offsetFromHit = 0.1f;
    float _smallBrushSize = 0.015f;
    float _mediumBrushSize = 0.02f;
    float _largeBrushSize = 0.033f;
    BrushPaintUsageInfo _smallBrushUsage;
    BrushPaintUsageInfo _mediumBrushUsage;
    BrushPaintUsageInfo _largeBrushUsage;
    float _maxPaintAmount = 3.0f;
    float _fastUsageViewportThreshold = 0.1f;
    Engine::SpherePainter* _paintSphereBody = nullptr;
    Engine::SpherePainter* _paintSphereScratches = nullptr;
    Engine::Transform* _crosshairTransform = nullptr;

    EToolsSet ToolsSet() const override { return EToolsSet::PolishingSet; }

    float PaintAmount = 0.0f;
    float MaxPaintAmount() const { return _maxPaintAmount; }
    float MovementDistanceViewport() const { return _movementDistanceViewport; }
    void Refill() { PaintAmount = _maxPaintAmount; }
    void SetTarget(Cars::CarElements::CarExteriorBody* body);
    void SetPaintColor(const Engine::Color& color);
    void SetPaintRadius(EScratchesPaintBrushSize size);
    float GetRadius(EScratchesPaintBrushSize brushSize) const;
    BrushPaintUsageInfo GetUsagePaint(EScratchesPaintBrushSize brushSize) const;
    void ReloadBrushModel();

    // -- state, for tests
    EScratchesPaintBrushSize brushSize() const { return _brushSize; }
    bool isDragging() const { return _isDragging; }

    void Inject(Engine::DiContainer& container) override;
    void Awake() override;

protected:
    void InitilizeTool() override;
    void OnUpdate() override;

private:
    Engine::Vector2 TouchViewport() const;
    void SetCrosshairShown(bool shown);
    void Follow(const Engine::RaycastHit& hit);

    UI::UIManager* _uiManager = nullptr;
    EScratchesPaintBrushSize _brushSize = EScratchesPaintBrushSize::Small;
    bool _isDragging = false;
    RaycastSettings _raycastSettings;
    Engine::Ref<Engine::Collider> _collider;
    Engine::Vector2 _lastViewportPos;
    float _movementDistanceViewport = 0.0f;
};

} // namespace Detailing::Tools
