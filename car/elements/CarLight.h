#pragma once
// A lamp lens: a matte film and a wetness as plain levels written straight into its own copy of
// the lens material. Main lamps name the lamps cleaned together with them; every operation acts
// on this lamp alone (the tools apply strokes to the connected lamps themselves).
#include "car/elements/ICarCleanableLight.h"
#include "car/elements/ICarElementInitializable.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/di/Injectable.h"
#include "engine/render/MeshRenderer.h"

#include <memory>
#include <vector>

namespace Engine {
class Material;
}

namespace Cars::CarElements {

class CarLight : public Engine::Component,
                 public Engine::IInjectable,
                 public ICarElementInitializable,
                 public ICarCleanableLight {
public:
    static int BaseColorPropertyId();
    static int MattedLevelPropertyId();
    static int WetLevelPropertyId();

    // -- authored
    void SetMeshRenderer(Engine::MeshRenderer* renderer, int materialIndex);
    void SetBaseColor(const Engine::Color& color) { _baseColor = color; }
    void SetCameraOffset(const Engine::Vector3& offset) { _cameraOffset = offset; }
    void SetConnectedLights(const std::vector<CarLight*>& lights);

    // -- ICarElementInitializable: finishes in its first step
    Engine::Routine Initialize(Car& owner) override;

    // -- ICarCleanableLight
    const std::vector<ICarCleanableLight*>& ConnectedLights() const override { return _connectedLights; }
    void SetMattedCalculations(bool) override {}
    float GetMattedRatio() override { return _mattedLevel; }
    void ForceCleanLight() override;
    void RemoveMatte(float amount) override;
    void AddWetness(float amount) override;
    float GetWetLevel() override { return _wetLevel; }

    // -- ICarElementCameraTarget
    Engine::Transform* Transform() const override { return transform(); }
    Engine::MeshRenderer* MeshRenderer() const override { return _meshRenderer.get(); }
    Engine::Vector3 CameraOffset() const override { return _cameraOffset; }
    Engine::Vector3 CenterOffset() const override { return Engine::Vector3::zero(); }
    float CameraRollAngle() const override { return 0.0f; }
    Engine::Vector3 GetWorldCenter() const override;

    // -- state, for tests
    const std::shared_ptr<Engine::Material>& material() const { return _mat; }

    void Inject(Engine::DiContainer& container) override;

private:
    void WriteLevels();

    std::vector<ICarCleanableLight*> _connectedLights;
    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
    int _materialIndex = 0;
    Engine::Color _baseColor{1.0f, 1.0f, 1.0f, 0.5f};
    Engine::Vector3 _cameraOffset;
    const Engine::Material* _carLightMaterial = nullptr; // the template the lamp copies
    std::shared_ptr<Engine::Material> _mat;
    float _mattedLevel = 0.0f;
    float _wetLevel = 0.0f;
};

} // namespace Cars::CarElements
