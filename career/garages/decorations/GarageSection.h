#pragma once
// One part of a garage scene (a wall, a corner, the workbench area) with its decorations per
// garage level, and the camera that shows its change when the garage is upgraded.
#include "career/garages/decorations/GarageLevelObjects.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routines/Routine.h"

#include <vector>

namespace Garage::GarageScene::Decorations {

class GarageSection : public Engine::Component {
public:
    static constexpr int ShowCameraPriority = 1000;
    static constexpr int IdleCameraPriority = -1;
    static constexpr float PauseBetweenSections = 0.3f;
    static constexpr float DisappearSeconds = 0.9f;
    static constexpr float AppearSeconds = 1.0f;
    static constexpr float DynamicZoomDegrees = 5.0f;

    void SetLevels(std::vector<GarageLevelObjects> levels) { _levels = std::move(levels); }
    const std::vector<GarageLevelObjects>& levels() const { return _levels; }
    // Its dolly body is driven along the path during the show; its look-at target is moved.
    void SetVirtualCamera(Engine::VirtualCamera* camera) { _virtualCamera = camera; }
    Engine::VirtualCamera* virtualCamera() const { return _virtualCamera.get(); }
    void SetParticleSystems(std::vector<Engine::Ref<Engine::ParticleSystem>> systems) { _particleSystems = std::move(systems); }
    void SetCameraAnimationDuration(float seconds) { _cameraAnimationDuration = seconds; }
    void SetEnableDynamicZoom(bool enable) { _enableDynamicZoom = enable; }

    // Shows the objects of that level: each level's own objects at exactly their level, its
    // additive objects from their level on.
    void Initialize(int level);
    // The section's part of the upgrade show; ends at once when nothing changes.
    Engine::Routine Co_HandleUpgrade(int oldLevel, int newLevel, int sectionIndex);

private:
    using ObjectList = std::vector<Engine::Ref<Engine::GameObject>>;

    const GarageLevelObjects* Find(int level) const;
    void SwapObjects(const ObjectList& toHide, const ObjectList& toShow);

    std::vector<GarageLevelObjects> _levels;
    Engine::Ref<Engine::VirtualCamera> _virtualCamera;
    std::vector<Engine::Ref<Engine::ParticleSystem>> _particleSystems;
    float _cameraAnimationDuration = 1.0f;
    bool _enableDynamicZoom = false;
};

} // namespace Garage::GarageScene::Decorations
