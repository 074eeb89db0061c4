/*
 * Declares a mirror component that can be cleaned by tools and framed by a camera. The cleaning
 * calls change two stored levels, which the getters return without asking the material, while the
 * camera calls combine the renderer with the authored offsets. Authored values and Inject have to
 * be in place before Initialize, since it uses the renderer, the material index and the template.
 */
#pragma once
// A side mirror's glass: a dirt level and a wet level written straight into its own copy of the
// mirror material.
#include "car/elements/ICarElementInitializable.h"
#include "car/elements/ICarMirror.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/di/Injectable.h"
#include "engine/render/MeshRenderer.h"

#include <memory>

namespace Engine {
class Material;
}

namespace Cars::CarElements {

class CarMirror : public Engine::Component, public Engine::IInjectable, public ICarElementInitializable, public ICarMirror {
public:
    // Both ids are looked up once and then shared by all mirrors.
    static int DirtLevelShaderPropertyId();
    static int WetLevelShaderPropertyId();

    // -- authored
    void SetMeshRenderer(Engine::MeshRenderer* renderer, int materialIndex);
    void SetCameraOffset(const Engine::Vector3& offset) { _cameraOffset = offset; }
    void SetCenterOffset(const Engine::Vector3& offset) { _centerOffset = offset; }

    // -- ICarElementInitializable: waits one frame after its work
    Engine::Routine Initialize(Car& owner) override;

    // -- ICarMirror
    void ForceCleanMirror() override;
    float GetDirtLevel() override { return _dirtLevel; }
    float GetWetLevel() override { return _wetLevel; }
    void AddWetness(float amount) override;
    // Lowers the dirt by the amount and stops at 0; wetness is left as it is.
    void RemoveDirt(float amount) override;

    // -- ICarElementCameraTarget
    Engine::Transform* Transform() const override { return transform(); }
    Engine::MeshRenderer* MeshRenderer() const override { return _meshRenderer.get(); }
    Engine::Vector3 CameraOffset() const override { return _cameraOffset; }
    Engine::Vector3 CenterOffset() const override { return _centerOffset; }
    float CameraRollAngle() const override { return 0.0f; }
    Engine::Vector3 GetWorldCenter() const override;

    // -- state, for tests
    const std::shared_ptr<Engine::Material>& material() const { return _material; }

    void Inject(Engine::DiContainer& container) override;

private:
    // Has to follow every change of a level, as nothing else in the class carries the fields over
    // to the material.
    void WriteLevels();

    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
    int _materialIndex = 0;
    Engine::Vector3 _cameraOffset;
    Engine::Vector3 _centerOffset;
    // Not owned, and null until Inject finds it.
    const Engine::Material* _carMirrorMaterial = nullptr; // the template the mirror copies
    // Both levels stay within 0 to 1, where a dirt level of 1 is fully dirty and 0 is clean.
    float _dirtLevel = 0.0f;
    float _wetLevel = 0.0f;
    // Shared ownership keeps the copy alive for as long as the mirror writes to it.
    std::shared_ptr<Engine::Material> _material;
};

} // namespace Cars::CarElements
