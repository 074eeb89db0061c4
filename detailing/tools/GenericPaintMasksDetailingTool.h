#pragma once
// The configurable cleaning tool: wherever the player points it paints one or more mask
// textures of the car (dirt removed, foam applied, water wiped), every frame while touching
// (Hold) or once per tap when the model has reached the point (Tap).
#include "detailing/tools/ADetailingTool.h"
#include "engine/core/Vector2.h"
#include "engine/di/Template.h"

#include <functional>
#include <vector>

namespace Engine {
class SpherePainter;
class Transform;
} // namespace Engine

namespace Detailing::Tools {

class AGenericPaintMaskToolSubsystem;
class ICrosshairController;
class IToolVisualsCanShoot;
class IToolVisualsEmitParticles;
class IToolVisualsShooting;
class ToolConstVibration;

class GenericPaintMasksDetailingTool : public ADetailingTool {
public:
    enum class EInputMode { Hold = 0, Tap = 1 };

    struct ToolPositioningSettings {
        enum class EMode { DoNothing = 0, MoveInstant = 1, MoveAnim = 2 };
        EMode Mode = EMode::MoveAnim;
        bool ForwardFromNormal = true; // face into the surface, else along the aiming ray
    };

    struct RaycastLayer {
        bool UseRaycastSettings = false; // cast with the tool's own settings
        int Layer = 0;                   // else a plain ray on this one layer
    };

    struct PaintControllerSettings {
        int GroupDataIndex = 0;
        Engine::SpherePainter* PaintSphere = nullptr;
        bool UseCustomRaycastLayers = false;
        std::vector<RaycastLayer> Layers;
    };

    static constexpr float StrokePressure = 0.8f;
    static constexpr int StrokePriority = 1;
    static constexpr int StrokeSeed = 123;

    // -- authored on the template
    EToolsSet _toolsSet = EToolsSet::ExteriorCleaningSet;
    ToolPositioningSettings _toolPositioningSettings;
    std::vector<PaintControllerSettings> _paintControllers;
    std::vector<RaycastLayer> _raycastLayers;
    bool _canShoot = false;
    bool _emitParticlesOnMovement = false;
    float _emitParticlesViewportDistanceThreshold = 0.05f;
    int _emitParticlesAmount = 1;
    bool _overrideParticleSystem = false;
    Engine::Template _particleSystemTemplate;
    bool _enableConstVibrations = false;
    ToolConstVibration* _toolConstVibration = nullptr;
    bool _enableCrosshair = true;
    EInputMode _inputMode = EInputMode::Hold;
    float _distanceFromHit = 0.1f;
    RaycastSettings _raycastSettings{-1, RaycastSettings::ECastMode::Sphere, 0.1f};

    void Inject(Engine::DiContainer& container) override;
    void SetCrosshairController(ICrosshairController* crosshair) { _crosshairController = crosshair; }

    EToolsSet ToolsSet() const override { return _toolsSet; }
    void SetPaintRadius(float radius);
    // Limits every painter to the paintable model on `target`.
    void SetPaintTarget(Engine::Transform* target);

    Engine::Vector2 InputViewportPoint() const { return _inputViewportPoint; }
    bool Shooting() const { return _shooting; }
    const std::vector<AGenericPaintMaskToolSubsystem*>& Subsystems() const { return _subsystems; }

    void Awake() override;

protected:
    void InitilizeTool() override;
    void OnUpdate() override;
    void OnSkinReloaded() override;

private:
    void UpdateHold();
    void UpdateTap();
    // Subsystems' OnInput, the new input point and the crosshair; returns the point before.
    Engine::Vector2 TakeInputPoint();
    void EmitOnMovement(Engine::Vector2 from, Engine::Vector2 to);
    void Paint(Engine::Vector3 point, bool skipCustomLayerPainters);
    void PaintWith(PaintControllerSettings& painter, Engine::Vector3 point);
    bool GetRaycastHitLayers(const std::vector<RaycastLayer>& layers, Engine::Ray& ray, Engine::RaycastHit& hit) const;
    // False when the model will not call back (no model, no move, or a jump).
    bool UpdateToolPosition(const Engine::Ray& ray, const Engine::RaycastHit& hit, std::function<void()> callback);
    void SetVibration(bool run);

    ICrosshairController* _crosshairController = nullptr;
    IToolVisualsShooting* _toolVisualsShooting = nullptr;
    IToolVisualsCanShoot* _toolVisualsCanShoot = nullptr;
    IToolVisualsEmitParticles* _toolVisualsEmitParticles = nullptr;
    std::vector<AGenericPaintMaskToolSubsystem*> _subsystems;
    Engine::Vector2 _inputViewportPoint;
    bool _shooting = false;
};

} // namespace Detailing::Tools
