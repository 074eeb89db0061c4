/*
 * Holds the state and services that concrete tools share: collaborators that arrive through Inject
 * or are handed over by Construct, the settings, the skin's model and the aiming casts. A subclass
 * must supply ToolsSet and can override the protected hooks; OnUpdate and OnSkinReloaded do
 * nothing by default, while InitilizeTool loads the skin. An override of InitilizeTool has to call
 * the base first, because the model it then configures comes from that load.
 */
#pragma once
// Base of every tool controller: built inactive from its template, it reads touch input, aims
// a little above the finger (the crosshair's point), and carries the visual model of the skin
// that applies. For 0.3 s after each activation it ignores input.
#include "detailing/tools/ADetailingToolVisuals.h"
#include "detailing/tools/EDetailingTool.h"
#include "detailing/tools/ESkinVariantKey.h"
#include "detailing/tools/EToolsSet.h"
#include "engine/core/Component.h"
#include "engine/core/Ray.h"
#include "engine/core/Vector3.h"
#include "engine/di/Injectable.h"
#include "engine/physics/RaycastHit.h"

#include <vector>

namespace Engine {
class Camera;
class Collider;
class SignalBus;
} // namespace Engine
namespace Core::UserInput {
class InputManager;
}
namespace Cars {
class Car;
}

namespace Detailing::Tools {

class ToolsSkinsManager;
class ToolsSystem;

class ADetailingTool : public Engine::Component, public Engine::IInjectable {
public:
    // A share of the viewport's height, not pixels or world units: a finger at viewport y 0.40
    // aims at 0.55.
    static constexpr float VerticalOffset = 0.15f;
    static constexpr float InputBlockSeconds = 0.3f;
    static constexpr float MaxCastDistance = 9999.0f;

    struct ToolSettings {
        Engine::Vector3 InitialOffsetFromCamera;
        bool KeepAtInitialPositionOnEnable = false;
        EDetailingTool DetailingTool = EDetailingTool::FoamGun;
        ESkinVariantKey SkinVariantKey = ESkinVariantKey::Default;
        float ToolVisualScale = 1.0f;
    };

    struct RaycastSettings {
        enum class ECastMode { Ray = 0, Sphere = 1, Both = 2 };
        // -1 has every bit set, so the default mask takes in all layers.
        int LayerMask = -1;
        ECastMode CastMode = ECastMode::Ray;
        float SphereCastRadius = 0.1f;

        static RaycastSettings Default() { return {}; }
    };

    struct Collaborators {
        Engine::Camera* MainCamera = nullptr; // the scene's main camera when none is given
        Core::UserInput::InputManager* InputManager = nullptr;
        ToolsSystem* Tools = nullptr;
        ToolsSkinsManager* Skins = nullptr;
        Engine::SignalBus* SignalBus = nullptr; // optional: without it skins are not followed
    };

    void Inject(Engine::DiContainer& container) override;
    // Replaces the whole set at once, so a field left at its default in the argument clears the
    // earlier pointer.
    void Construct(Collaborators collaborators) { _c = collaborators; }

    virtual EToolsSet ToolsSet() const = 0;

    ToolSettings& Settings() { return _toolSettings; }
    // Only stores the values; no skin is reloaded here.
    void SetSettings(const ToolSettings& settings) { _toolSettings = settings; }

    // Can be null, before a skin is loaded or after its model is gone, so test it at each use
    // instead of once at the start.
    ADetailingToolVisuals* ToolVisuals() const { return _toolVisuals.get(); }
    // Only changes which model is followed; the previous one is not destroyed here.
    void SetToolVisuals(ADetailingToolVisuals* visuals) { _toolVisuals = visuals; }
    Engine::Transform* ToolTransform() const;
    Cars::Car* TargetCar() const { return _targetCar; }
    void SetTargetCar(Cars::Car* car) { _targetCar = car; }
    // Blocked means strictly above zero, so the initial 0 lets input through.
    bool IsInputBlocked() const { return _allowUserInputTimer > 0.0f; }
    bool IsFollowingCamera() const { return _followCamera; }

    void ReloadSkin();
    void ReloadSkin(ESkinVariantKey variant);

    Engine::Ray GetRay() const;
    // The ray is an output like the hit: callers pass an empty one and read its direction after a
    // successful cast.
    bool GetRaycastHit(Engine::Ray& ray, Engine::RaycastHit& hit, const std::vector<Engine::Collider*>& targets) const;
    bool GetRaycastHit(const Engine::Collider& target, Engine::Ray& ray, Engine::RaycastHit& hit) const;
    // Takes a bit mask, not a layer index: layer 3 is passed as 1 << 3 = 8.
    bool GetRaycastHit(Engine::Ray& ray, Engine::RaycastHit& hit, int layerMask) const;
    bool GetRaycastHit(Engine::Ray& ray, Engine::RaycastHit& hit, const RaycastSettings& settings) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

protected:
    virtual void InitilizeTool() { ReloadSkin(); }
    virtual void DeInitializeTool();
    virtual void OnUpdate() {}
    virtual void OnLateUpdate();
    virtual void PlaceAtInitialPosition();
    // The place to refresh anything cached from the old model, such as a pointer to one of its
    // interfaces, which must not outlive that model.
    virtual void OnSkinReloaded() {}

    Engine::Camera* MainCamera() const;
    Core::UserInput::InputManager* Input() const { return _c.InputManager; }
    bool IsTouching() const;
    ToolsSystem* Tools() const { return _c.Tools; }

    ToolSettings _toolSettings;

private:
    void OnToolSkinSelected() { ReloadSkin(); }

    Collaborators _c;
    bool _followCamera = false;
    float _allowUserInputTimer = 0.0f;
    // The skins manager owns the model and may be gone first (the scene unloading).
    Engine::Ref<ADetailingToolVisuals> _toolVisuals;
    Cars::Car* _targetCar = nullptr;
};

} // namespace Detailing::Tools
