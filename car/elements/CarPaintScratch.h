#pragma once
// A scratch spot on the painted body; the car lists them. It draws nothing itself: the lamp
// raises its visibility and the pad lowers it, and for the repaint its picture is written into
// the body's scratch layer, which the body's shader shows.
#include "car/elements/ICarElementCameraTarget.h"
#include "car/elements/ICarElementInitializable.h"
#include "car/elements/IHasCompletedAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"
#include "engine/particles/ParticleSystem.h"

#include <memory>

namespace Engine {
class DecalPainter;
class SpherePainter;
class Texture2D;
} // namespace Engine
namespace Core::Catalogues {
class ScratchTexturesCollection;
}

namespace Cars::CarElements {

class CarExteriorBody;

class CarPaintScratch : public Engine::Component,
                        public Engine::IInjectable,
                        public ICarElementInitializable,
                        public IHasCompletedAnimation,
                        public ICarElementCameraTarget {
public:
    static constexpr float MinHitDistance = 0.2f;

    // -- authored
    void SetTargetBodyElement(CarExteriorBody* body);
    void SetPainters(Engine::DecalPainter* decal, Engine::SpherePainter* sphere);
    void SetCameraOffset(const Engine::Vector3& offset) { _cameraOffset = offset; }
    void SetCenterOffset(const Engine::Vector3& offset) { _centerOffset = offset; }
    void SetCompletedEffect(Engine::ParticleSystem* effect) { _completedEffect = effect; }
    // The box the picture is written in: across, along and into the body, in metres.
    void SetDecalScale(const Engine::Vector3& scale) { _decalScale = scale; }
    const Engine::Vector3& decalScale() const { return _decalScale; }

    // -- ICarElementInitializable
    Engine::Routine Initialize(Car& owner) override;

    CarExteriorBody* TargetBodyElement() const;
    float Visibility = 0.0f;
    void HandleHitLamp(const Engine::Vector3& worldPosition, float amount);
    void HandleHitPad(const Engine::Vector3& worldPosition, float amount);
    void Hide() { Visibility = 0.0f; }
    void PaintDecalOnBody();

    // -- IHasCompletedAnimation
    void PlayCompleted(std::function<void()> onFinished) override;
    void StopCompleted() override;

    // -- ICarElementCameraTarget
    Engine::Transform* Transform() const override { return transform(); }
    Engine::MeshRenderer* MeshRenderer() const override { return nullptr; }
    Engine::Vector3 CameraOffset() const override { return _cameraOffset; }
    Engine::Vector3 CenterOffset() const override { return _centerOffset; }
    float CameraRollAngle() const override { return 0.0f; }
    Engine::Vector3 GetWorldCenter() const override;

    // -- state, for tests
    const std::shared_ptr<Engine::Texture2D>& scratchTexture() const { return _scratchTexture; }
    Engine::DecalPainter* paintDecal() const { return _paintDecal.get(); }

    void Inject(Engine::DiContainer& container) override;

private:
    bool InReach(const Engine::Vector3& worldPosition) const;
    Engine::Routine Co_PaintDecalOnBody();

    Engine::Ref<Engine::ParticleSystem> _completedEffect;
    Engine::Ref<CarExteriorBody> _targetBodyElement;
    const Core::Catalogues::ScratchTexturesCollection* _scratchTexturesCollection = nullptr;
    Engine::Ref<Engine::DecalPainter> _paintDecal;
    Engine::Ref<Engine::SpherePainter> _paintSphere;
    Engine::Vector3 _cameraOffset;
    Engine::Vector3 _centerOffset;
    Engine::Vector3 _decalScale{0.3f, 0.3f, 0.12f};
    std::shared_ptr<Engine::Texture2D> _scratchTexture;
};

} // namespace Cars::CarElements
