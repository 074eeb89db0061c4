#pragma once
// One patch of caked mud laid over the paint. Its visibility (1 whole, 0 gone) is what its
// shader fades and what the hard-dirt stage measures; patches of a job without that stage
// switch themselves off at set-up.
#include "car/elements/ICarElementInitializable.h"
#include "car/elements/IHardDirt.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"

#include <memory>

namespace Engine {
class Material;
class Texture2D;
} // namespace Engine

namespace Cars::CarElements {

class CarHardDirt : public Engine::Component,
                    public Engine::IInjectable,
                    public ICarElementInitializable,
                    public IHardDirt {
public:
    static int VisibilityShaderPropertyId();
    static int MudTextureShaderPropertyId();

    // -- authored
    void SetMeshRenderer(Engine::MeshRenderer* renderer) { _meshRenderer = renderer; }
    void SetCameraOffset(const Engine::Vector3& offset) { _cameraOffset = offset; }
    void SetCompletedEffect(Engine::ParticleSystem* effect) { _completedEffect = effect; }
    void SetMudTexture(std::shared_ptr<Engine::Texture2D> texture) { _mudTexture = std::move(texture); }

    // -- ICarElementInitializable
    Engine::Routine Initialize(Car& owner) override;

    // -- IHardDirt
    void ForceClean() override;
    void Remove(float amount) override;
    float GetVisibility() override { return _visibility; }

    // -- ICarElementCameraTarget
    Engine::Transform* Transform() const override { return transform(); }
    Engine::MeshRenderer* MeshRenderer() const override { return _meshRenderer.get(); }
    Engine::Vector3 CameraOffset() const override { return _cameraOffset; }
    Engine::Vector3 CenterOffset() const override { return Engine::Vector3::zero(); }
    float CameraRollAngle() const override { return 0.0f; }
    Engine::Vector3 GetWorldCenter() const override;

    // -- IHasCompletedAnimation
    void PlayCompleted(std::function<void()> onFinished) override;
    void StopCompleted() override;

    // -- state, for tests
    const std::shared_ptr<Engine::Material>& material() const { return _material; }

    void Inject(Engine::DiContainer& container) override;

private:
    void WriteVisibility();

    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
    Engine::Vector3 _cameraOffset;
    Engine::Ref<Engine::ParticleSystem> _completedEffect;
    std::shared_ptr<Engine::Texture2D> _mudTexture;
    Engine::Material* _hardDirtMaterial = nullptr; // the container owns it
    std::shared_ptr<Engine::Material> _material;
    float _visibility = 0.0f;
};

} // namespace Cars::CarElements
